#pragma once

#include <string>

#include "backend/TitleData.h"
#include "base/SerializedDictionary.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// The body of a news item.
struct Mail {
    std::string message;
    // Item ids and amounts.
    StringFloatDictionary contents;

    JSON_FIELDS(message, contents)
};

// Shows one mail. Closing it for the first time grants what is attached.
class ViewMailMenu : public Component, public Single<ViewMailMenu> {
public:
    void ShowMail(const backend::TitleNewsItem& news);
    bool IsOpen() const { return object.IsActive(); }

private:
    void Awake() override;
    void CloseMenu();
    void GrantAttachments() const;

    Mail mail;
    std::string newsId;
};

}  // namespace tarnwick
