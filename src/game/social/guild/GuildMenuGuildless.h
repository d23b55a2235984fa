/*
 * Declares the guild finder panel, whose search is started by its own button and finished from
 * outside through AddGuildRow and EndSearch.
 */
#pragma once

#include "backend/GuildDocument.h"
#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The guild finder, and the way to found a guild.
class GuildMenuGuildless : public Component {
public:
    void AddGuildRow(const backend::GuildDocument& guild);
    void ClearRows();
    // Gives the search button back.
    void EndSearch();

private:
    void Awake() override;
    void UpdateView() override;
    static void CreateGuildButton();
    void SearchGuildButton();

    Button& createGuildButton = Widget<Button>("createGuildButton");
    Button& searchGuildButton = Widget<Button>("searchGuildButton");
    InputField& searchInputField = Widget<InputField>("searchInputField");
    Object& guildElements = Widget<Object>("guildElements");
    Object& emptyNotice = Widget<Object>("emptyNotice");
    // Found inside emptyNotice, so it must be declared after it: members are initialized in order
    // of declaration.
    Text& emptyText = *emptyNotice.FindFirst<Text>();

    // Keeps the text that the layout came with, read at construction before EndSearch can
    // overwrite it.
    const std::string invitation = emptyText.GetText();
    Changed<bool> mayCreate;
};

}  // namespace tarnwick
