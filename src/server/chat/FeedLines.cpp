#include "server/chat/FeedLines.h"

#include "contract/GameConfigurations.h"
#include "contract/TextParsing.h"
#include "server/player/NameRules.h"

#include <QRegularExpression>
#include <array>

namespace server::FeedLines {
namespace {

constexpr const char* kBracketTag = "<lt>";

/// One kind of report. Its pattern captures the sender's name as "who", a thing or a rival as "what", and a count as
/// "count"; its line puts them back in the same places, as {who}, {what} and {count}. The deed that names the thing
/// is captured as "deed", or is `Deed`.
struct Form {
    /// Which of the sender's records must show the deed.
    enum class Backing { None, TowerFloors, DraftWaves, Rival, Search };

    QRegularExpression Pattern;
    QString Line;
    QString Deed;
    Backing ShownBy = Backing::None;
};

const QString kColour = "(?<colour><color=(?:#A6A6A6|#0096B3|purple|orange|white)>)";
const QString kWhat = "(?<what>(?:[^<\\n]|<lt>){1,60})";

const std::array<Form, 6>& GetForms() {
    static const std::array<Form, 6> forms{{
        {QRegularExpression("^(?<who>.+?) (?<deed>found item|upgraded item|found companion|unlocked pet|unlocked "
                            "skill|found) " +
                            kColour + kWhat + "</color>(?<tier> to tier (?<count>[0-9]{1,2}))?\\z"),
         "{who} {deed} {colour}{what}</color>{tier}"},
        {QRegularExpression("^(?<who>.+?) beat (?<count>[0-9]{1,3}) draft waves\\z"), "{who} beat {count} draft waves",
         "", Form::Backing::DraftWaves},
        {QRegularExpression("^(?<who>.+?) climbed (?<count>[0-9]{1,7}) tower floors\\z"),
         "{who} climbed {count} tower floors", "", Form::Backing::TowerFloors},
        {QRegularExpression("^(?<who>.+?) beat raid " + kWhat +
                            " in <color=green>(?<count>[0-9]{1,5})</color> rounds\\z"),
         "{who} beat raid {what} in <color=green>{count}</color> rounds", "beat raid"},
        {QRegularExpression("^<color=green>(?<who>.+?)</color> defeated <color=red>" + kWhat + "</color>\\z"),
         "<color=green>{who}</color> defeated <color=red>{what}</color>", "", Form::Backing::Rival},
        {QRegularExpression("^Player is looking for a PvP match\\z"), "Player is looking for a PvP match", "",
         Form::Backing::Search},
    }};
    return forms;
}

} // namespace

std::string Escape(const std::string& text) {
    return QString::fromStdString(text).replace("<", kBracketTag).toStdString();
}

namespace {

/// The thing's name as the line shows it: the content's own, escaped, for a deed that names what the content holds.
std::optional<QString> NameTheThing(const Form& form, const QRegularExpressionMatch& match,
                                    const FeedSubjects& subjects) {
    // The game escaped the thing's name; escaped again, whole, it can open no tag.
    const std::string name = match.captured("what").replace(kBracketTag, "<").toStdString();
    const std::string deed = (match.hasCaptured("deed") ? match.captured("deed") : form.Deed).toStdString();
    if (!subjects.IsNamedByContent(deed)) {
        // A rival is a player or a bot, and so has a name that a player could hold. Any other text here would reach
        // every player, invisible and right-to-left characters among it.
        using GameConfigurations::MaxNameLength;
        if (TextParsing::CountCharacters(name) > MaxNameLength || NameRules::FindFault(name))
            return std::nullopt;
        return QString::fromStdString(Escape(name));
    }
    const std::string* known = subjects.Find(deed, name);
    if (!known)
        return std::nullopt;
    return QString::fromStdString(Escape(*known));
}

/// Whether the sender's records show the deed that the line tells.
bool IsShown(const Form& form, const QRegularExpressionMatch& match, const Deeds& sender) {
    switch (form.ShownBy) {
    case Form::Backing::TowerFloors:
        return match.captured("count").toInt() <= sender.BestTowerFloor;
    case Form::Backing::DraftWaves:
        return match.captured("count").toInt() <= sender.BestDraftWave;
    case Form::Backing::Search:
        return sender.IsSearching;
    case Form::Backing::Rival:
        return sender.BeatenRivals.contains(match.captured("what").replace(kBracketTag, "<").toStdString());
    default:
        return true;
    }
}

} // namespace

std::optional<std::string> Rebuild(const std::string& report, const Deeds& sender, const FeedSubjects& subjects) {
    const QString text = QString::fromStdString(report);
    const std::string& senderName = sender.Name;
    for (const Form& form : GetForms()) {
        const QRegularExpressionMatch match = form.Pattern.match(text);
        if (!match.hasMatch())
            continue;
        if ((senderName.empty() && form.Line.contains("{who}")) || !IsShown(form, match, sender))
            return std::nullopt;
        std::optional<QString> thing;
        if (form.Line.contains("{what}") && !(thing = NameTheThing(form, match, subjects)))
            return std::nullopt;
        // Filled in one pass, so that nothing filled in is read as a place to fill.
        static const QRegularExpression place("\\{([a-z]+)\\}");
        QString line;
        qsizetype copied = 0;
        for (auto places = place.globalMatch(form.Line); places.hasNext();) {
            const QRegularExpressionMatch next = places.next();
            line += form.Line.mid(copied, next.capturedStart() - copied);
            const QString name = next.captured(1);
            if (name == "who")
                line += QString::fromStdString(Escape(senderName));
            else if (name == "what")
                line += *thing;
            else
                line += match.captured(name);
            copied = next.capturedEnd();
        }
        return (line + form.Line.mid(copied)).toStdString();
    }
    return std::nullopt;
}

} // namespace server::FeedLines
