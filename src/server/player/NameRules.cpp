#include "server/player/NameRules.h"

#include "server/frame/Content.h"
#include "server/player/Player.h"

#include <memory>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

namespace server::NameRules {
namespace {

struct SpoofCheckerCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};
using SpoofChecker = std::unique_ptr<USpoofChecker, SpoofCheckerCloser>;

/// The letters and digits of the identifier rules, one script to a name (Latin may go with the scripts written beside
/// it), with plain spaces and the few marks that names use.
SpoofChecker OpenChecker() {
    UErrorCode status = U_ZERO_ERROR;
    SpoofChecker checker(uspoof_open(&status));
    // A copy of a frozen set is frozen too, so the sets are added to an empty one.
    icu::UnicodeSet allowed;
    allowed.addAll(*uspoof_getRecommendedUnicodeSet(&status));
    allowed.addAll(*uspoof_getInclusionUnicodeSet(&status));
    allowed.add(' ');
    // The joiners of the inclusion set are invisible, and so is every format character.
    icu::UnicodeSet formats;
    formats.applyIntPropertyValue(UCHAR_GENERAL_CATEGORY_MASK, U_GC_CF_MASK, status);
    allowed.removeAll(formats);
    allowed.freeze();
    uspoof_setAllowedUnicodeSet(checker.get(), &allowed, &status);
    uspoof_setRestrictionLevel(checker.get(), USPOOF_MODERATELY_RESTRICTIVE);
    uspoof_setChecks(checker.get(),
                     USPOOF_RESTRICTION_LEVEL | USPOOF_CHAR_LIMIT | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("The name rules cannot be loaded: ") + u_errorName(status));
    return checker;
}

/// Shared by every call, on any thread: a checker that is not changed again may be used by several at once.
const USpoofChecker& GetChecker() {
    static const SpoofChecker checker = OpenChecker();
    return *checker;
}

bool IsShapeless(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_LINE_SEPARATOR ||
           category == U_PARAGRAPH_SEPARATOR || category == U_PRIVATE_USE_CHAR || category == U_SURROGATE ||
           category == U_UNASSIGNED || (category == U_SPACE_SEPARATOR && c != ' ');
}

bool HasShapelessCharacter(const std::string& name) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0 || IsShapeless(c))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> FindFault(const std::string& name) {
    if (HasShapelessCharacter(name))
        return "A name cannot hold line breaks, invisible or control characters";
    if (name.find("  ") != std::string::npos)
        return "A name cannot hold two spaces in a row";
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed =
        uspoof_checkUTF8(&GetChecker(), name.data(), static_cast<int32_t>(name.size()), nullptr, &status);
    if (U_FAILURE(status) || (failed & USPOOF_CHAR_LIMIT) != 0)
        return "A name can hold letters, digits, spaces and a few marks such as - and '";
    if (failed != 0)
        return "A name cannot mix letters of different alphabets, digits of different kinds, or stacked marks";
    return std::nullopt;
}

std::string GetLookAlikeKey(const std::string& name) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    text.trim();
    UErrorCode status = U_ZERO_ERROR;
    // A capital may look like another small letter ("I" and "l"), so the skeleton is taken before the case is folded,
    // and again after it, for the small letters that look like others.
    for (int round = 0; round < 2; ++round) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(&GetChecker(), 0, text, skeleton, &status);
        text = skeleton.foldCase();
    }
    std::string key;
    return U_SUCCESS(status) ? text.toUTF8String(key) : name;
}

} // namespace server::NameRules

namespace server {

namespace {

std::string GetReservedKey(const std::string& name) {
    return NameRules::GetLookAlikeKey(FoldName(name));
}

} // namespace

ReservedNames::ReservedNames(const Content& content) {
    for (const std::string name : content.File("backend/names.json").at("Reserved"))
        m_Keys.insert(GetReservedKey(name));
}

bool ReservedNames::Holds(const std::string& name) const {
    return m_Keys.contains(GetReservedKey(name));
}

} // namespace server
