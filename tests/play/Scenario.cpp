/*
 * Sets up a player record, turns it into stored text, and runs the game on a simulated phone
 * against it. Changes to the record reach the game only through the next start, which writes it
 * out and installs it. The phone is built on first use and then kept, so later starts in a
 * scenario share its clock and its backend.
 */
#include "play/Scenario.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GameContent.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/save/MaintenanceManager.h"
#include "game/core/startup/LoadingScreen.h"

namespace tarnwick {
namespace {

// Each reply takes a frame, and no chain of them is nearly this long.
constexpr double kSettleFrames = 25;

}  // namespace

Scenario::Scenario() {
    options.service.passwordCost = server::PasswordCost::Cheapest();
    record.introductionFinished = true;
    record.createdCharacter = true;
    record.maintenanceLevel = MaintenanceManager::kMaintenanceLevel;
}

// Defined here because the header only declares GameContent, and a unique_ptr needs the complete
// type to delete it.
Scenario::~Scenario() = default;

void Scenario::Give(const std::string& itemName, double count) { record.inventory[Id(itemName)] += count; }

void Scenario::SetLevel(Skills skill, double level) {
    record.*FieldsOf(skill)->xp = Formulas::GetXpRequiredForSkillLevel(level);
}

void Scenario::SetHeroLevel(double level) { record.playerXp = Formulas::GetXpRequiredForPlayerLevel(level); }

void Scenario::Start() {
    // The stamp stays in the record, so a second start reuses the first one's save time unless the
    // scenario sets another.
    if (record.saveTime.empty()) record.saveTime = TimeText();
    StartWithDocument(WritePlayer(record));
}

void Scenario::StartWithDocument(const std::string& document) {
    // Closing comes first: a running game can save as it ends, which would replace the text
    // installed next.
    Phone().Close();
    Phone().InstallSave(document);
    Launch();
}

void Scenario::StartLateGame() {
    StartWithDocument(ReadFile(AssetPath("fixtures/late-game.json")).value());
    Wait(6);
    // A tap on something out of reach throws, so the report is closed only if it came up.
    if (Shows("Okay")) Tap("Okay");
}

void Scenario::Restart(double seconds) {
    // The set-up content has to go before the game loads its own.
    setUpContent.reset();
    Phone().Restart(seconds);
    Settle();
}

void Scenario::Kill(double seconds) {
    setUpContent.reset();
    Phone().Kill(seconds);
    Settle();
}

void Scenario::Away(double seconds) {
    Phone().Away(seconds);
    Settle();
}

void Scenario::Settle() {
    if (!Phone().HasQuit()) Wait(kSettleFrames / options.framesPerSecond);
}

testing::AssertionResult Scenario::WaitFor(const std::string& text, double seconds) {
    // The text is looked for before the count is checked, so zero seconds still gives one look; 2
    // seconds at 10 frames per second gives up to 21.
    for (int frames = RoundToInt(seconds * options.framesPerSecond); !Phone().HasQuit(); --frames) {
        if (Contains(Texts(), text)) return testing::AssertionSuccess();
        if (frames <= 0) return Report(false) << " (waited " << seconds << " s for \"" << text << "\")";
        Wait(0);
    }
    return testing::AssertionFailure() << "the game quit before it showed \"" << text << '"';
}

testing::AssertionResult Scenario::Shows(const std::string& text) { return Report(Contains(Texts(), text)); }

testing::AssertionResult Scenario::ShowsPart(const std::string& part) {
    return Report(std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; }));
}

testing::AssertionResult Scenario::CanTap(const std::string& target) { return Report(Phone().Hand().CanTap(target)); }

testing::AssertionResult Scenario::IsPlaying() {
    if (Phone().HasQuit()) return testing::AssertionFailure() << "the game has quit";
    return Report(!LoadingScreen::instance->object.IsActive());
}

void Scenario::Dismiss(const std::string& message, const std::string& button) {
    EXPECT_TRUE(Shows(message)) << "expected the message: " << message;
    Tap(button);
}

Player Scenario::Saved(const std::string& key) { return ReadPlayer(Phone().Stored(key).value()).value(); }

std::string Scenario::Id(const std::string& itemName) {
    // Before the game runs there is no item database, so one is created just to answer names.
    if (!ItemDatabase::instance) setUpContent = std::make_unique<GameContent>();
    const Item* item = ItemDatabase::instance->GetItemByName(itemName);
    if (!item) throw DriveError("no item is named " + itemName);
    return item->itemId;
}

std::string Scenario::TimeText(double secondsFromNow) {
    return Phone().GetHost().WorldNow().AddSeconds(secondsFromNow).ToString();
}

Driver& Scenario::Phone() {
    // The options count only up to here, and even TimeText leads here, so set them first.
    if (!driver) driver = std::make_unique<Driver>(options);
    return *driver;
}

void Scenario::SetCloudVariables(const std::function<void(CloudVariables&)>& change) {
    // Each call starts from the shipped values, so a second call drops the first one's change.
    CloudVariables variables = CloudVariables::Shipped();
    change(variables);
    Operator().SetCloudVariables(ToJson(variables));
}

testing::AssertionResult Scenario::Report(bool holds) {
    return testing::AssertionResult(holds) << "on show: " << testing::PrintToString(Texts());
}

}  // namespace tarnwick
