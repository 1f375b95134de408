#include "server/chat/FeedLines.h"

#include <QRegularExpression>
#include <array>

namespace server::FeedLines {
namespace {

constexpr const char* kBracketTag = "<lt>";

/// One kind of report. Its pattern captures the sender's name as "who", a thing or a rival as "what", and a count as
/// "count"; its line puts them back in the same places, as {who}, {what} and {count}.
struct Form {
    QRegularExpression Pattern;
    QString Line;
};

const QString kColour = "(?<colour><color=(?:#A6A6A6|#0096B3|purple|orange|white)>)";
const QString kWhat = "(?<what>(?:[^<\\n]|<lt>){1,60})";

const std::array<Form, 6>& GetForms() {
    static const std::array<Form, 6> forms{{
        {QRegularExpression("^(?<who>.+?) (?<deed>found item|upgraded item|found companion|unlocked pet|unlocked "
                            "skill|found) " +
                            kColour + kWhat + "</color>(?<tier> to tier (?<count>[0-9]{1,2}))?\\z"),
         "{who} {deed} {colour}{what}</color>{tier}"},
        {QRegularExpression("^(?<who>.+?) beat (?<count>[0-9]{1,3}) draft waves\\z"), "{who} beat {count} draft waves"},
        {QRegularExpression("^(?<who>.+?) climbed (?<count>[0-9]{1,7}) tower floors\\z"),
         "{who} climbed {count} tower floors"},
        {QRegularExpression("^(?<who>.+?) beat raid " + kWhat +
                            " in <color=green>(?<count>[0-9]{1,5})</color> rounds\\z"),
         "{who} beat raid {what} in <color=green>{count}</color> rounds"},
        {QRegularExpression("^<color=green>(?<who>.+?)</color> defeated <color=red>" + kWhat + "</color>\\z"),
         "<color=green>{who}</color> defeated <color=red>{what}</color>"},
        {QRegularExpression("^Player is looking for a PvP match\\z"), "Player is looking for a PvP match"},
    }};
    return forms;
}

} // namespace

std::string Escape(const std::string& text) {
    return QString::fromStdString(text).replace("<", kBracketTag).toStdString();
}

std::optional<std::string> Rebuild(const std::string& report, const std::string& senderName) {
    const QString text = QString::fromStdString(report);
    for (const Form& form : GetForms()) {
        const QRegularExpressionMatch match = form.Pattern.match(text);
        if (!match.hasMatch())
            continue;
        if (senderName.empty() && form.Line.contains("{who}"))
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
                // The game escaped the thing's name; escaped again, whole, it can open no tag.
                line += QString::fromStdString(Escape(match.captured(name).replace(kBracketTag, "<").toStdString()));
            else
                line += match.captured(name);
            copied = next.capturedEnd();
        }
        return (line + form.Line.mid(copied)).toStdString();
    }
    return std::nullopt;
}

} // namespace server::FeedLines
