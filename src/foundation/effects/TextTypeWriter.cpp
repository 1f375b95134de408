#include "foundation/effects/TextTypeWriter.h"

#include "engine/text/Markup.h"
#include "engine/text/Text.h"

void TextTypeWriter::TypeWrite(std::string_view content) {
    Stop();
    SetRichText(content);
    m_Typing = m_Owner.Start(Type(Text::Length(Markup::Plain(content))));
}

void TextTypeWriter::Finish() {
    Stop();
    Set("visibleCharacters", -1);
}

Routine TextTypeWriter::Type(int length) {
    for (int typed = 1; typed <= length; ++typed) {
        Set("visibleCharacters", typed);
        co_await NextFrame();
    }
    Finish();
}
