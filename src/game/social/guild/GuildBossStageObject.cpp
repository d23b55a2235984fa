#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Changed.h"
#include "base/Json.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/social/guild/GuildBossRules.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/feedback/ProgressBar.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/windows/MainWindow.h"

namespace tarnwick {
namespace {

constexpr int kEnergyPerFight = 1;
constexpr int kDaysPerWeek = 7;
// The boss's level from which each difficulty is offered.
constexpr std::array kOfferedFrom = {1, 2, 10};

}  // namespace

// The card of the guild's weekly boss. One member fights it at a time, so a fight starts only once the backend has
// granted its lock.
class GuildBossStageObject : public StageObject {
public:
    void LoadFight() override {
        if (loadingFight || !MayFight()) return;
        loadingFight = true;
        const DateTime sent = GameManager::instance->GetUtcNow();
        // Every way that does not end in a fight gives back the lock that the request may have won, a reply gone
        // astray included. The backend ignores it from a member who holds none.
        const auto onReply = [this, sent](const GuildManager::Result& reply) {
            loadingFight = false;
            if (!reply || !StartFight(*reply, sent)) GuildManager::instance->ReleaseBoss();
        };
        GuildManager::instance->CallFunction(
            {.GuildId = GuildManager::instance->guild.guildId, .SetBossLock = RawJson{ToJson(sent.ToString())}},
            Bind(onReply), Bind([onReply] { onReply(std::nullopt); }));
    }

private:
    void Awake() override {
        StageObject::Awake();
        ShowItemIcon(Widget<Image>("energyImage"), energy);
    }

    void UpdateView() override {
        const Guild& guild = GuildManager::instance->guild;
        for (size_t i = 0; i < kOfferedFrom.size(); ++i) {
            difficultyToggleList.at(i)->SetActive(guild.guildBossLevel >= kOfferedFrom[i]);
        }
        // The week's turn takes the easier difficulties away again.
        if (guild.guildBossLevel < kOfferedFrom.at(selectedDifficulty)) ResetDifficulty();
        startButton.SetInteractable(HasEnergy() && !loadingFight);
        startButton.SetText(loadingFight ? "Loading..." : "Enter Battle!");

        const int level = GuildBossLevelAt(guild.guildBossLevel, selectedDifficulty);
        const DateTime now = GameManager::instance->GetUtcNow();
        if (shown.To(level, guild.guildBossHp, now)) ShowBoss(level, guild.guildBossHp, now);
    }

    void ShowBoss(int level, double hpLeft, DateTime now) {
        const double untilReset = now.StartOfWeek().AddDays(kDaysPerWeek) - now;
        objectTitle.SetText(
            fmt::format("{} (Level {}) ({})", stage.stageName, level, Durations::DaysHoursAndMinutes(untilReset)));

        const double maxHp = Formulas::GetGuildBossHp(level);
        const double hp = std::min(hpLeft, maxHp);
        healthBar.slider.SetValue(static_cast<float>(hp / maxHp));
        healthBar.informationText.SetText(Formatter::FormatNumber(hp) + "/" + Formatter::FormatNumber(maxHp));
    }

    // False when no fight starts.
    bool StartFight(const backend::GuildDocument& reply, DateTime sent) {
        Guild& guild = GuildManager::instance->guild;
        if (reply.guildBossLevel != guild.guildBossLevel) return Refuse("Boss no longer available.");
        if (GameManager::Parse(reply.guildBossLock) != sent) return Refuse("Somebody is currently fighting this boss.");
        // The player may have started another fight while the request was under way.
        if (!HasEnergy() || !MayFight()) return false;

        GuildBossInterface& fight = *GuildBossInterface::instance;
        fight.selectedBossLevel = GuildBossLevelAt(guild.guildBossLevel, selectedDifficulty);
        fight.selectedBossDifficulty = selectedDifficulty;
        fight.bossLevel = reply.guildBossLevel;
        guild.guildBossHp = reply.guildBossHp;
        PlayerManager::instance->RemoveItem(energy, kEnergyPerFight);
        ChallengeManager::instance->RewardProgress(Challenge::ChallengeType::USE_GUILD_ENERGY, kEnergyPerFight);
        MainWindow::instance->DeactivateAllPanes();
        StageObject::LoadFight();
        return true;
    }

    static bool Refuse(const char* reason) {
        InformationPrompt::instance->ShowMessage(reason);
        GuildManager::instance->GetGuild();
        return false;
    }

    bool HasEnergy() const { return PlayerManager::instance->GetItemCount(energy) >= kEnergyPerFight; }

    const Item& energy = *ItemDatabase::instance->guildEnergy;
    ProgressBar& healthBar = Widget<ProgressBar>();

    bool loadingFight = false;
    Changed<int, int, DateTime> shown;
};

REGISTER_COMPONENT(GuildBossStageObject);

}  // namespace tarnwick
