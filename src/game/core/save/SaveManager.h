#pragma once

#include <optional>
#include <string>

#include "backend/Currencies.h"
#include "backend/UserData.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// Keeps the player's record at the backend, its only home: loads it, backs it up and uploads it. It also polls what
// the backend holds for the player, the mail and the currencies.
class SaveManager : public Component, public Single<SaveManager> {
public:
    // For this many seconds after its last save, a record that is marked online counts as still being played.
    static constexpr double inactiveTime = 60;
    // Seconds between two reads of the mail and of the backend's currencies.
    static constexpr double newsRefreshTime = 60;
    static constexpr double inventoryRefreshTime = 60;

    // Uploading (SaveManager.cpp)
    // The one way to save. An unforced save uploads only when the last one is a full interval ago; with `quit` the app
    // ends once the upload has succeeded.
    void InitiateDataSave(bool forceSave, bool quit);
    // False during the introduction, and whenever the backend may hold a newer record than this device.
    bool CanUpload() const;
    // Quits once the record is stored, or at once when it cannot be uploaded. When the upload fails, the player is
    // asked whether to try again or to quit without it.
    void SaveAndQuit();

    // Loading (SaveManagerLoad.cpp)
    // From here until a load has ended, nothing is uploaded.
    void BeginLoading() { loading = true; }
    bool IsLoading() const { return loading; }
    // The last start-up step.
    void Initialize();
    // The same without the guild service, on the login that is open.
    void ReadSaveAgain();

    // The polls (SaveManagerPolls.cpp)
    void GetNews();

    // The first load has ended.
    bool initialized = false;
    // From the save made at a pause until the game knows, on its return, how long it was away.
    bool away = false;
    // Connection losses since the last successful upload.
    int failedAttempts = 0;
    // The latest balances, with their recharge times.
    backend::GetUserInventoryResult inventoryResult;

private:
    // Uploading
    void StartTimers();
    void SaveUser(bool quit);
    void Upload(const char* key, std::string document, Action onStored,
                std::function<void(const backend::Error&)> onError);

    // Loading and the backup
    void GetPlayerSave();
    void Load(const backend::GetUserDataResult& stored);
    void BeginPlay();
    void RefuseUnreadableSave(const backend::GetUserDataResult& stored);
    void GetBackup();
    void CheckBackup(const backend::GetUserDataResult& stored);
    bool OfferRestore(const backend::GetUserDataResult& stored, Action onRefusal);
    void Backup();
    void RestoreBackup(const std::string& document);

    // The polls
    void GetInventory();
    void ConsumeCurrencies(std::map<std::string, int> balances);

    // Whether the live record stands for now: not while a record is loaded, nor from a pause until the return has
    // settled the time away.
    bool StandsForNow() const { return !loading && !away; }

    bool loading = true;
    // Once the player has said no, the backup is not offered again before the game starts anew.
    bool restoreRefused = false;
    // While the restore question is on show: what "No" does, for the latest read of the save.
    std::optional<Action> restoreRefusal;
    // The last document that the backend is known to have held, and that the live record was played on from.
    std::optional<std::string> storedDocument;
    // Whose record is live.
    std::string loadedAccount;
};

}  // namespace tarnwick
