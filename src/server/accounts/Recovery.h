#pragma once

#include "backend/Accounts.h"
#include "server/Call.h"

// A forgotten password: a mail with a link that works once, and the form that it leads to.
namespace tarnwick::server {

EmptyResult Serve(const Visit& visit, const SendAccountRecoveryEmailRequest& request);

// Both give a web page.
WireReply ShowRecoveryForm(const Visit& visit, const std::string& token);
WireReply SubmitRecoveryForm(const Visit& visit, const std::string& token, const std::string& password);

}  // namespace tarnwick::server
