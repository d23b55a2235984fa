/*
 * Runs the backend for many players, or carries out one operator command on its database,
 * depending on the subcommand. The options of all subcommands are bound to one shared `Arguments`.
 * The chosen subcommand's callback does its whole work while `parse` is still running, so whatever
 * it throws is caught in `main`. Serving lasts until SIGINT or SIGTERM arrives; an operator
 * command opens a service, acts through its operator and ends.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <future>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/HttpServer.h"
#include "server/Memory.h"
#include "server/Service.h"
#include "server/ShellCommand.h"
#include "server/ShippedContent.h"

namespace tarnwick::server {
namespace {

// Subcommands share fields, which works because a run has exactly one of them: `id` holds a news
// item's id, a player's id or the name to look up. The option bindings and callbacks refer to this
// object, so it must outlive the parse.
struct Arguments {
    std::string database;

    ListenOptions listen;
    ServiceOptions service;
    std::string publicUrl;
    std::string googleVerifier;

    std::string file;
    std::string title;
    std::string message;
    std::vector<std::string> attachments;
    std::string id;
    std::string currency;
    int amount = 0;
    bool lift = false;
};

// Blocks the signals that end the server, for this thread and all that it starts, so that they can be waited for.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The stop signals are blocked before the service and the server exist, because a new thread
// inherits the mask of its creator. A thread with SIGTERM unblocked could take the signal, and the
// process would end without reaching the destructors here.
void Serve(const Arguments& arguments) {
    MemoryKeeper::ShareArenas();
    const sigset_t stopSignals = BlockStopSignals();
    const MemoryKeeper memory;
    OpenAsManyFilesAsAllowed();
    // With port 0 the address is known only once the server listens.
    std::promise<std::string> address;
    ServiceOptions options = WithShippedContent(arguments.service);
    // A shared future can be read repeatedly, where a plain one gives up its value once. A call
    // that comes before `set_value` below waits for it.
    options.publicUrl = [url = address.get_future().share()] { return url.get(); };
    if (!arguments.googleVerifier.empty()) {
        options.verifyGoogle = [command = arguments.googleVerifier](const std::string& authCode) {
            // No result from the command becomes an empty id. Trimming keeps the newline that
            // commands usually print last out of the id.
            return std::string(Trim(RunShellCommand(command, authCode).value_or("")));
        };
    }

    Service service(arguments.database, options);
    const HttpServer server(service, arguments.listen);
    std::string publicUrl = arguments.publicUrl.empty() ? server.Url() : arguments.publicUrl;
    // Drops one trailing slash; of two, the first stays.
    if (publicUrl.ends_with('/')) publicUrl.pop_back();
    address.set_value(publicUrl);
    // This is the address listened on, even when a public one was given, so it shows which port
    // was taken for 0. Without the flush, the line could stay in the buffer for as long as the
    // server runs when output goes to a pipe or a file.
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    int received = 0;
    // Once a stop signal arrives the function returns, and the server is destroyed before the
    // service it was built on.
    sigwait(&stopSignals, &received);
}

// A file that cannot be read throws before the record is touched.
void SetVariables(Operator staff, const Arguments& arguments) {
    const auto json = ReadFile(arguments.file);
    if (!json) throw std::runtime_error("Cannot read " + arguments.file);
    staff.SetCloudVariables(*json);
}

// Every attachment is parsed before the single call that posts, so a malformed one leaves no news
// item behind.
void PostNews(Operator staff, const Arguments& arguments) {
    std::vector<std::pair<std::string, float>> attachments;
    for (const std::string& attachment : arguments.attachments) {
        const auto halves = Split(attachment, '=');
        // `1=50` attaches 50 of item 1. `=50` has no item and `1` has no amount, so both end in
        // the error below.
        const auto amount = halves.size() == 2 && !halves[0].empty() ? ParseDouble(halves[1]) : std::nullopt;
        if (!amount) throw std::runtime_error("An attachment is ITEM=AMOUNT, not " + attachment);
        attachments.emplace_back(halves[0], static_cast<float>(*amount));
    }
    fmt::print("{}\n", staff.PostNews(arguments.title, MailBody(arguments.message, attachments)));
}

void ListNews(Operator staff, const Arguments&) {
    for (const auto& item : staff.ListNews())
        fmt::print("{}\t{}\t{}\n", item.NewsId, item.Timestamp.ToString(), item.Title);
}

void RemoveNews(Operator staff, const Arguments& arguments) { staff.RemoveNews(arguments.id); }

// Several players can match, so each gets a line, with the id that `grant` and `ban` take in
// front. No match is an error, which gives a script a failing exit status.
void FindPlayer(Operator staff, const Arguments& arguments) {
    const auto players = staff.FindPlayers(arguments.id);
    if (players.empty()) throw std::runtime_error("No player goes by " + arguments.id);
    for (const auto& [playerId, displayName, username, email] : players) {
        fmt::print("{}\t{}\t{}\t{}\n", playerId, displayName, username, email);
    }
}

void Grant(Operator staff, const Arguments& arguments) {
    fmt::print("{}\n", staff.GrantCurrency(arguments.id, arguments.currency, arguments.amount));
}

// Without `--lift` the flag is false and the player is banned; with it, the same call clears the
// ban.
void Ban(Operator staff, const Arguments& arguments) { staff.SetBanned(arguments.id, !arguments.lift); }

void AddServe(CLI::App& app, Arguments& arguments) {
    CLI::App& serve = *app.add_subcommand("serve", "Serve players until interrupted");
    serve.add_option("--db", arguments.database, "The database, created if there is none")->required();
    serve.add_option("--port", arguments.listen.port, "The port; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    // The default shown in the help is read from the field at this point, so `ListenOptions`
    // remains the one place to change it.
    serve.add_option("--host", arguments.listen.host, "The address to listen on")->capture_default_str();
    auto* certificate =
        serve.add_option("--cert", arguments.listen.certificateFile, "The certificate chain, for HTTPS");
    // Each of the two options needs the other: one alone is a parse error, while neither is
    // accepted.
    certificate->needs(serve.add_option("--key", arguments.listen.keyFile, "Its private key")->needs(certificate));
    serve.add_option("--public-url", arguments.publicUrl, "The address that recovery mails link to");
    serve.add_option("--sendmail", arguments.service.sendmailCommand, "A command that takes a mail on its input");
    serve.add_option("--outbox", arguments.service.outboxFolder, "Where mail is written without such a command");
    serve.add_option("--mail-from", arguments.service.mailSender, "The sender of mail")->capture_default_str();
    serve.add_option("--client-address-header", arguments.listen.clientAddressHeader,
                     "The header in which a reverse proxy names the client's address, as X-Forwarded-For");
    serve.add_option("--google-verifier", arguments.googleVerifier,
                     "A command that reads an authorisation code and prints the Google account's id");
    serve.callback([&arguments] { Serve(arguments); });
}

void AddOperatorCommands(CLI::App& app, Arguments& arguments) {
    // Gives an operator command what they all have in common and returns it, so that the caller
    // can chain its own options. The database must exist already, so a mistyped path is refused
    // here, whereas `serve` would create a new one.
    const auto add = [&](const char* name, const char* purpose, void (*run)(Operator, const Arguments&)) {
        CLI::App* command = app.add_subcommand(name, purpose);
        command->add_option("--db", arguments.database, "The database")->required()->check(CLI::ExistingFile);
        // The service is a temporary that lives until `run` returns, so the operator can rely on
        // it throughout. `run` is captured by value because it is a parameter of this lambda,
        // which is gone by the time the callback is called.
        return command->callback([&arguments, run] { run(Service(arguments.database, {}).Operator(), arguments); });
    };

    add("set-variables", "Replace the CloudVariables record", SetVariables)
        ->add_option("file", arguments.file, "A JSON file")
        ->required();

    CLI::App* post = add("post-news", "Mail every player, and print the item's id", PostNews);
    post->add_option("--title", arguments.title)->required();
    post->add_option("--message", arguments.message)->required();
    // The vector behind this option lets it take several values, as in `--attach 1=50 2=10`.
    post->add_option("--attach", arguments.attachments, "An item's id and an amount, as 1=50");
    add("list-news", "Print the news items", ListNews);
    add("remove-news", "Take a news item away", RemoveNews)->add_option("id", arguments.id)->required();

    add("find-player", "Print the ids of the players with that name or e-mail address", FindPlayer)
        ->add_option("name", arguments.id)
        ->required();

    CLI::App* grant = add("grant", "Add to a player's balance, and print it", Grant);
    grant->add_option("player", arguments.id, "The player's id")->required();
    grant->add_option("currency", arguments.currency, "PT, GC or GE")->required();
    grant->add_option("amount", arguments.amount, "Negative to take away")->required();

    CLI::App* ban = add("ban", "Shut a player out", Ban);
    ban->add_option("player", arguments.id, "The player's id")->required();
    ban->add_flag("--lift", arguments.lift, "Let the player in again");
}

}  // namespace
}  // namespace tarnwick::server

int main(int argc, char** argv) {
    CLI::App app("The Tarnwick backend, for many players");
    tarnwick::server::Arguments arguments;
    // None or two subcommands are a parse error.
    app.require_subcommand(1);
    AddServe(app, arguments);
    AddOperatorCommands(app, arguments);
    try {
        // Also runs the chosen command, so for `serve` this returns only after the server has
        // stopped.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, and `exit` then prints the help and returns zero.
        // This handler must stay ahead of the next, since `ParseError` is itself a
        // `std::exception`.
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
