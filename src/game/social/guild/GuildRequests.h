#pragma once

#include "game/core/Platform.h"
#include "game/social/guild/GuildManager.h"

// For the guild service's own source files: the client is too heavy for its header.
namespace tarnwick {

template <class Request, class Handler>
void GuildManager::Send(const Request& request, Handler onReply, Action onFailure) {
    Backend().Send(request, Bind(onReply), Bind([this, onFailure](const backend::Error& error) {
                       OnError(error);
                       if (onFailure) onFailure();
                   }));
}

}  // namespace tarnwick
