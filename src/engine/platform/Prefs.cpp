#include "engine/platform/Prefs.h"

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <future>
#include <nlohmann/json.hpp>

namespace {

constexpr double kSaveDelaySeconds = 0.25;

/// Whether the file belongs to another copy of the game.
struct FileOwner {
    bool IsOtherCopy = false;
};

/// The preferences in memory, and when they must next be written.
struct Store {
    std::filesystem::path File = Engine::Current().Options().DataFolder / "preferences.json";
    nlohmann::json Values = nlohmann::json::object();
    std::optional<double> SaveTime;
    /// The write that a frame handed to a thread of its own: waiting for the disk there, the frame could wait for
    /// seconds beside other programs that write a lot.
    std::future<void> Writing;

    Store() {
        if (AppState<FileOwner>().IsOtherCopy)
            return;
        const auto text = Files::Read(File);
        if (!text)
            return;
        if (auto parsed = nlohmann::json::parse(*text, nullptr, false); parsed.is_object())
            Values = std::move(parsed);
        else
            SetDamagedFileAside();
    }

    void SetDamagedFileAside() const {
        const std::string aside = File.string() + ".damaged";
        std::error_code error;
        std::filesystem::rename(File, aside, error);
        fmt::print(stderr, "The preferences were damaged, so the game starts with defaults. The old file is {}\n",
                   error ? File.string() : aside);
    }
};

const nlohmann::json& Lookup(std::string_view key) {
    static const nlohmann::json absent;
    const nlohmann::json& values = AppState<Store>().Values;
    const auto found = values.find(key);
    return found == values.end() ? absent : *found;
}

nlohmann::json& Change() {
    Store& store = AppState<Store>();
    if (!store.SaveTime)
        store.SaveTime = Time::RealNow() + kSaveDelaySeconds;
    return store.Values;
}

void Put(std::string_view key, nlohmann::json value) {
    if (Lookup(key) != value)
        Change()[std::string(key)] = std::move(value);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    if (!Files::WriteAtomically(file, text))
        Log::Error("can't write {}; is the disk full?", file.string());
}

/// Returns once the write in the background, if any, is over, so that no later one overtakes it.
void FinishWriting(Store& store) {
    if (store.Writing.valid())
        store.Writing.get();
}

/// The text to write, if there are changes that this copy may write.
std::optional<std::string> TakeChanges(Store& store) {
    if (!std::exchange(store.SaveTime, std::nullopt) || AppState<FileOwner>().IsOtherCopy)
        return std::nullopt;
    return store.Values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

bool Prefs::Has(std::string_view key) {
    return !Lookup(key).is_null();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Lookup(key).is_number_integer() ? Lookup(key).get<int>() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Lookup(key).is_number() ? Lookup(key).get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Lookup(key).is_string() ? Lookup(key).get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

void Prefs::Delete(std::string_view key) {
    if (Has(key))
        Change().erase(std::string(key));
}

void Prefs::DeleteAll() {
    Change().clear();
}

void Prefs::Save() {
    Store& store = AppState<Store>();
    FinishWriting(store);
    if (const std::optional<std::string> text = TakeChanges(store))
        WriteFile(store.File, *text);
}

void Prefs::LeaveFile() {
    AppState<FileOwner>().IsOtherCopy = true;
    // The file is another copy's from now on: a write already on its way ends first.
    FinishWriting(AppState<Store>());
}

void Prefs::ReturnToFile() {
    FinishWriting(AppState<Store>());
    AppState<FileOwner>().IsOtherCopy = false;
    AppState<Store>() = Store();
}

void Prefs::SaveWhenDue() {
    Store& store = AppState<Store>();
    const auto due = store.SaveTime;
    if (!due || Time::RealNow() < *due)
        return;
    // One write at a time: the changes wait for the next frame while the last is still on its way to the disk.
    if (store.Writing.valid() && store.Writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    FinishWriting(store);
    if (std::optional<std::string> text = TakeChanges(store))
        store.Writing =
            std::async(std::launch::async, [file = store.File, text = std::move(*text)] { WriteFile(file, text); });
}
