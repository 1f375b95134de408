#include "foundation/effects/TextTypeWriter.h"

#include "engine/text/Markup.h"
#include "engine/text/Text.h"

namespace {

/// The length of the piece of `content` that starts at `from`: a whole tag, or one character.
size_t PieceLength(std::string_view content, size_t from) {
    if (content[from] == '<') {
        const size_t end = content.find('>', from);
        return end == std::string_view::npos ? content.size() - from : end + 1 - from;
    }
    size_t end = from + 1;
    while (end < content.size() && (static_cast<unsigned char>(content[end]) & 0xC0) == 0x80)
        ++end;
    return end - from;
}

} // namespace

void TextTypeWriter::TypeWrite(std::string_view content) {
    // A typing left running would go on revealing its own count of the new text's characters, and the two would
    // garble it between them.
    Stop();
    SetRichText(content);
    m_Typing = m_Owner.Start(Type(std::string(content)));
}

void TextTypeWriter::Finish() {
    Stop();
    Set("visibleCharacters", -1);
}

// One piece a frame: a character, or a whole tag, which shows what it stands for (such as an escaped bracket) or
// nothing at all.
Routine TextTypeWriter::Type(std::string content) {
    int typed = 0;
    for (size_t at = 0; at < content.size();) {
        const size_t length = PieceLength(content, at);
        typed += Text::Length(Markup::Plain(std::string_view(content).substr(at, length)));
        at += length;
        Set("visibleCharacters", typed);
        co_await NextFrame();
    }
    Finish();
}
