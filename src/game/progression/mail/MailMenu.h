#pragma once

#include <vector>

#include "backend/TitleData.h"
#include "engine/scene/Component.h"

namespace tarnwick {

class MailElement;

// The inbox: one row for each of the backend's news items.
class MailMenu : public Component, public Single<MailMenu> {
public:
    void ShowMenu();
    // Ignored while a mail is being read.
    void UpdateMail(const backend::GetTitleNewsResult& result);
    // For when a mail has been read. The last one takes the badges away.
    void UpdateReadMarks();

private:
    void Awake() override;
    void CloseMenu();
    bool HasUnreadMail() const;

    Object& rowArea = Widget<Object>("rowArea");
    Object& noMailObject = Widget<Object>("noMailObject");

    std::vector<MailElement*> mailObjects;
};

}  // namespace tarnwick
