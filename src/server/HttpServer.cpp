#include "server/HttpServer.h"

#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "backend/Wire.h"
#include "base/Strings.h"
#include "server/Service.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using backend::WireReply;
using Clock = std::chrono::steady_clock;

// The request line and every header line together. The game's own heads are a few hundred bytes.
constexpr size_t kLargestHead = 16 << 10;
// What a connection may hold of a request that it has not yet parsed: a whole head, and a chunk's size line.
constexpr size_t kLargestBuffer = 2 * kLargestHead;
// A whole request, head and body, from its first byte: the largest body crosses a poor phone line in a few seconds.
constexpr auto kRequestTime = std::chrono::seconds(10);
// The game sends in bursts a minute apart, and lets go of a connection itself after half a second without one.
constexpr auto kIdleTime = std::chrono::seconds(1);
// A reply gets as long to go out as a request to come in.
constexpr auto kReplyTime = kRequestTime;
// How long a connection being hung up is still read from, so that its client gets the reply rather than a reset.
constexpr auto kHangUpTime = std::chrono::milliseconds(500);
constexpr size_t kMostReadWhileHangingUp = 64 << 10;
constexpr size_t kRequestsPerConnection = 1000;
// The game holds one or two connections at a time. A carrier's NAT puts many phones behind one address: 64 lets a
// few dozen of them play at once, while one stranger holds under 2 % of all the connections.
constexpr size_t kMostConnectionsPerAddress = 64;
// A connection that holds a head of 16 KiB costs some 22 KiB in all, so this many stay within the 64 MB that a flood
// may cost the server. Fewer where the process may not open as many files.
constexpr size_t kMostConnections = 2048;
// Over TLS a connection keeps buffers for whole records on either side of the encryption, some 80 KiB in all.
constexpr size_t kMostSecureConnections = 768;
// Files that the process keeps for other things than connections: the database, its journal, mail, the logs.
constexpr size_t kFilesForTheRest = 64;
// Requests that may wait for a worker, for each worker. A login takes some 100 ms of a core, so the last one in a full
// queue is answered within a second.
constexpr size_t kWaitingPerWorker = 8;
// The bodies that need a ticket, being read, waiting or handled, together: 96 of the largest, or some thousand late
// players' saves.
constexpr size_t kBodyBytesWithTicket = 24 << 20;
// Those of logins and the like have a room of their own, which holds one of the largest on every connection, so that
// no number of strangers who send them slowly can fill it and turn the players' logins away.
constexpr size_t kBodyBytesWithoutTicket = kMostConnections * kLargestRequestWithoutTicket;

constexpr auto kAwait = asio::as_tuple(asio::use_awaitable);

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

// An IPv4 client of a server that listens on IPv6 appears as ::ffff:a.b.c.d.
asio::ip::address Plain(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// What a client is counted as, by the connections' caps and by every throttle, in its one spelling. One IPv6 home or
// phone is given a whole /64 and may take any address in it, so those addresses count as one.
std::string AddressKey(const asio::ip::address& address) {
    const asio::ip::address plain = Plain(address);
    if (plain.is_v4()) return plain.to_string();
    auto bytes = plain.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string();
}

// A client's address as a proxy writes it, as it is counted, or nothing when it is none. A scope names one of this
// machine's interfaces, never a client.
std::optional<std::string> ReadAddress(std::string_view text) {
    boost::system::error_code error;
    const auto address = asio::ip::make_address(std::string(text), error);
    if (error || text.find('%') != text.npos) return std::nullopt;
    return AddressKey(address);
}

class Doors;

// A connection as the doors see it: whether it is waiting for a request's head, and how to close it from elsewhere.
struct Seat {
    explicit Seat(asio::any_io_executor strand) : strand(std::move(strand)) {}

    // The socket is touched only on the connection's own strand, and only while its routine runs.
    const asio::any_io_executor strand;
    tcp::socket* socket = nullptr;
    // Under the doors' lock.
    bool waiting = false;
    bool dropped = false;
    std::list<std::weak_ptr<Seat>>::iterator place;
};

// A connection's place in the count, for as long as it is open.
class Admission {
public:
    Admission(Doors& doors, std::string key, std::shared_ptr<Seat> seat)
        : doors(&doors), key(std::move(key)), seat(std::move(seat)) {}
    Admission(Admission&& other) noexcept
        : doors(std::exchange(other.doors, nullptr)), key(std::move(other.key)), seat(std::move(other.seat)) {}
    Admission& operator=(Admission&&) = delete;
    ~Admission();

    Seat& GetSeat() const { return *seat; }
    // A connection that waits for a head may be dropped to let a newcomer in; one whose head has come is served.
    void Waiting(bool waiting) const;

private:
    Doors* doors;
    std::string key;
    std::shared_ptr<Seat> seat;
};

// Counts the open connections, in all and for each address, and turns away those past the limits. When all are taken,
// the one that has waited longest for a request's head makes room: strangers who hold connections open with heads that
// never end would otherwise keep every player out, while a player's request has its head read at once and is safe.
class Doors {
public:
    Doors(size_t most, size_t mostPerAddress) : most(most), mostPerAddress(mostPerAddress) {}

    std::optional<Admission> Enter(const std::string& key, asio::any_io_executor strand) {
        const std::lock_guard lock(mutex);
        if (const auto there = perAddress.find(key); there != perAddress.end() && there->second >= mostPerAddress) {
            return std::nullopt;
        }
        // The dropped connection leaves the count once its routine has seen its socket closed, a moment later.
        if (open >= most && !DropLongestWaiting()) return std::nullopt;
        ++perAddress[key];
        ++open;
        auto seat = std::make_shared<Seat>(std::move(strand));
        MarkWaiting(seat, true);
        return Admission(*this, key, std::move(seat));
    }

    void Waiting(const std::shared_ptr<Seat>& seat, bool waiting) {
        const std::lock_guard lock(mutex);
        MarkWaiting(seat, waiting);
    }

    void Leave(const std::string& key, const std::shared_ptr<Seat>& seat) {
        const std::lock_guard lock(mutex);
        MarkWaiting(seat, false);
        --open;
        if (const auto there = perAddress.find(key); --there->second == 0) perAddress.erase(there);
    }

private:
    const size_t most;
    const size_t mostPerAddress;
    std::mutex mutex;
    void MarkWaiting(const std::shared_ptr<Seat>& seat, bool waiting) {
        if (seat->dropped || seat->waiting == waiting) return;
        if (waiting) {
            seat->place = waitingForHeads.insert(waitingForHeads.end(), seat);
        } else {
            waitingForHeads.erase(seat->place);
        }
        seat->waiting = waiting;
    }

    bool DropLongestWaiting() {
        if (waitingForHeads.empty()) return false;
        const std::shared_ptr<Seat> seat = waitingForHeads.front().lock();
        MarkWaiting(seat, false);
        seat->dropped = true;
        asio::post(seat->strand, [seat] {
            boost::system::error_code ignored;
            if (seat->socket) seat->socket->close(ignored);
        });
        return true;
    }

    size_t open = 0;
    // Never more entries than open connections.
    std::unordered_map<std::string, size_t> perAddress;
    // Oldest first. A seat leaves the list before it goes, so every entry is alive.
    std::list<std::weak_ptr<Seat>> waitingForHeads;
};

Admission::~Admission() {
    if (doors) doors->Leave(key, seat);
}

void Admission::Waiting(bool waiting) const { doors->Waiting(seat, waiting); }

// A share of a budget, given back when it goes.
class Share {
public:
    Share() = default;
    Share(std::atomic<size_t>& budget, size_t amount) : budget(&budget), amount(amount) {}
    Share(Share&& other) noexcept
        : budget(std::exchange(other.budget, nullptr)), amount(std::exchange(other.amount, 0)) {}
    Share& operator=(Share&& other) noexcept {
        std::swap(budget, other.budget);
        std::swap(amount, other.amount);
        return *this;
    }
    ~Share() {
        if (budget) *budget -= amount;
    }

    // Nothing when the budget cannot spare the amount.
    static std::optional<Share> Take(std::atomic<size_t>& budget, size_t amount, size_t most) {
        if (budget.fetch_add(amount) + amount > most) {
            budget -= amount;
            return std::nullopt;
        }
        return Share(budget, amount);
    }

private:
    std::atomic<size_t>* budget = nullptr;
    size_t amount = 0;
};

// The threads on which the service's work runs, since it may wait on the disk or hash a password, which would hold up
// every connection that shares an I/O thread with it.
class Workers {
public:
    explicit Workers(size_t count) : pool(count), most(count * (1 + kWaitingPerWorker)) {}

    // Runs `work` on a worker and gives its result back on the caller's executor, or gives nothing at once when as
    // many requests as may are handled or waiting. The caller keeps `work` until then: g++ 12 destroys twice a
    // temporary that is handed to a coroutine within a co_await.
    template <class Work>
    asio::awaitable<std::optional<std::invoke_result_t<Work>>> Run(const Work& work) {
        using Result = std::invoke_result_t<Work>;
        if (const std::optional<Share> place = Share::Take(inFlight, 1, most)) {
            co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Result)>(
                [this](auto handler, Work work) {
                    asio::post(pool, [handler = std::move(handler), work = std::move(work)]() mutable {
                        Result result = work();
                        const auto executor = asio::get_associated_executor(handler);
                        asio::post(executor, [handler = std::move(handler), result = std::move(result)]() mutable {
                            std::move(handler)(std::move(result));
                        });
                    });
                },
                asio::use_awaitable, work);
        }
        co_return std::nullopt;
    }

    void Join() { pool.join(); }

private:
    asio::thread_pool pool;
    const size_t most;
    std::atomic<size_t> inFlight = 0;
};

// What a request gets: a JSON record, or the recovery form's page.
struct Answer {
    WireReply reply;
    bool page = false;
    // The connection ends after it, for instance since what is left on it cannot be trusted to begin a request.
    bool hangUp = false;
    unsigned version = 11;
    // Held until the reply is out.
    Share underWay;
};

Answer Refuse(backend::ErrorCode code, const char* message) {
    return {.reply = backend::ErrorReply(backend::MakeError(code, message)), .hangUp = true};
}

Answer Busy() { return Refuse(backend::ErrorCode::ServiceUnavailable, "The server is busy. Try again in a moment."); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes %XX escapes, and in a form's fields the + that stands for a space.
std::string Unescape(std::string_view text, bool plusIsSpace) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            plain += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// The first value of a field of a form, as a browser sends it in an address or a body.
std::string FormField(std::string_view form, std::string_view name) {
    for (const std::string& pair : Split(form, '&')) {
        const size_t equals = pair.find('=');
        if (Unescape(std::string_view(pair).substr(0, equals), true) == name) {
            return equals == pair.npos ? "" : Unescape(std::string_view(pair).substr(equals + 1), true);
        }
    }
    return "";
}

using Head = http::request_parser<http::empty_body>;

}  // namespace

struct HttpServer::Front {
    Front(Service& service, const ListenOptions& options);

    void Listen();
    void Start();
    void Stop();

    asio::awaitable<void> Accept();
    template <class Stream>
    asio::awaitable<void> Converse(Stream& stream, const std::string& peer, const Admission& admission);
    template <class Stream>
    asio::awaitable<std::optional<Answer>> Read(Stream& stream, beast::flat_buffer& buffer, const std::string& peer,
                                                const Admission& admission);
    template <class Stream>
    asio::awaitable<std::optional<Answer>> ReadBody(Stream& stream, beast::flat_buffer& buffer, Head& head,
                                                    const std::string& path, const std::string& client,
                                                    const Admission& admission);
    std::optional<Answer> RefusalOfHead(const Head& head, const std::string& path, std::string& client) const;

    Service& service;
    const ListenOptions options;
    const size_t threadCount;
    Doors doors;
    Workers workers;
    std::atomic<size_t> bodyBytesWithTicket = 0;
    std::atomic<size_t> bodyBytesWithoutTicket = 0;
    // Requests between the end of their head and the end of their reply.
    std::atomic<size_t> underWay = 0;
    std::atomic<bool> stopping = false;
    std::optional<asio::ssl::context> tls;
    // After the state that its handlers use, so that it goes first.
    asio::io_context io;
    tcp::acceptor acceptor{asio::make_strand(io)};
    std::vector<std::thread> threads;
};

namespace {

size_t ThreadCount(const ListenOptions& options) {
    return options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
}

// A connection takes a file, and the process may open only so many.
size_t MostConnections(const ListenOptions& options) {
    const size_t most = options.certificateFile.empty() ? kMostConnections : kMostSecureConnections;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return most;
    return std::min(most, files.rlim_cur > 2 * kFilesForTheRest ? files.rlim_cur - kFilesForTheRest : kFilesForTheRest);
}

asio::ssl::context MakeTls(const ListenOptions& options) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    try {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls.use_certificate_chain_file(options.certificateFile);
        tls.use_private_key_file(options.keyFile, asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("Cannot use that certificate and key.");
    }
    // A connection that waits between requests needs no buffers of its own.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return tls;
}

template <class Stream>
asio::awaitable<bool> Write(Stream& stream, const Answer& answer) {
    http::response<http::string_body> response{static_cast<http::status>(answer.reply.status), answer.version};
    if (answer.page) {
        response.set(http::field::content_type, "text/html; charset=utf-8");
        // The page's address holds the token.
        response.set(http::field::cache_control, "no-store");
        response.set("Referrer-Policy", "no-referrer");
    } else {
        response.set(http::field::content_type, "application/json");
    }
    response.body() = answer.reply.body;
    response.keep_alive(!answer.hangUp);
    response.prepare_payload();
    beast::get_lowest_layer(stream).expires_after(kReplyTime);
    const auto [error, written] = co_await http::async_write(stream, response, kAwait);
    co_return !error;
}

// Ends a connection once its last reply is out. What the client still sends is read and dropped for a moment, since
// closing a socket with unread data resets the connection, and the reset can overtake the reply.
asio::awaitable<void> HangUp(beast::tcp_stream& stream) {
    boost::system::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream.expires_after(kHangUpTime);
    char scrap[4096];
    for (size_t read = 0; read < kMostReadWhileHangingUp;) {
        const auto [error, got] = co_await stream.async_read_some(asio::buffer(scrap), kAwait);
        if (error) break;
        read += got;
    }
    stream.close();
}

asio::awaitable<void> HangUp(beast::ssl_stream<beast::tcp_stream>& stream) {
    beast::get_lowest_layer(stream).expires_after(kHangUpTime);
    co_await stream.async_shutdown(kAwait);
    beast::get_lowest_layer(stream).close();
}

bool IsParseError(const boost::system::error_code& error) {
    return error.category() == http::make_error_code(http::error::end_of_stream).category() &&
           error != http::error::end_of_stream;
}

}  // namespace

HttpServer::Front::Front(Service& service, const ListenOptions& options)
    : service(service),
      options(options),
      threadCount(ThreadCount(options)),
      // Behind a proxy every connection comes from the proxy, which limits its clients itself.
      doors(MostConnections(options),
            options.clientAddressHeader.empty() ? kMostConnectionsPerAddress : MostConnections(options)),
      workers(threadCount) {
    if (!options.certificateFile.empty()) tls.emplace(MakeTls(options));
}

void HttpServer::Front::Listen() {
    boost::system::error_code error;
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (!error && !found.empty()) {
        const tcp::endpoint endpoint = *found.begin();
        acceptor.open(endpoint.protocol(), error);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error || found.empty()) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}.", options.host, options.port));
    }
}

void HttpServer::Front::Start() {
    asio::co_spawn(acceptor.get_executor(), Accept(), asio::detached);
    const size_t count = std::min<size_t>(threadCount, std::max(1u, std::thread::hardware_concurrency()));
    for (size_t thread = 0; thread < count; ++thread) threads.emplace_back([this] { io.run(); });
}

void HttpServer::Front::Stop() {
    stopping = true;
    asio::post(acceptor.get_executor(), [this] { acceptor.close(); });
    // A request under way finishes within its deadlines; connections waiting for their next request just go.
    const auto patience = Clock::now() + kRequestTime + kReplyTime;
    while (underWay > 0 && Clock::now() < patience) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    io.stop();
    for (std::thread& thread : threads) thread.join();
    workers.Join();
}

asio::awaitable<void> HttpServer::Front::Accept() {
    asio::steady_timer pause(acceptor.get_executor());
    while (!stopping) {
        auto [error, socket] = co_await acceptor.async_accept(asio::make_strand(io), kAwait);
        if (stopping || error == asio::error::operation_aborted) co_return;
        if (error) {
            // Out of files, most likely: the connection waits in the backlog until one is free.
            pause.expires_after(std::chrono::milliseconds(50));
            co_await pause.async_wait(kAwait);
            continue;
        }
        boost::system::error_code unknown;
        const std::string client = AddressKey(socket.remote_endpoint(unknown).address());
        if (unknown) continue;
        // Past the limits a connection is closed at once, without a word.
        std::optional<Admission> admission = doors.Enter(client, socket.get_executor());
        if (!admission) continue;
        socket.set_option(tcp::no_delay(true), unknown);
        auto serve = [](Front& front, tcp::socket socket, Admission admission,
                        std::string peer) -> asio::awaitable<void> {
            Seat& seat = admission.GetSeat();
            if (!front.tls) {
                beast::tcp_stream stream(std::move(socket));
                seat.socket = &stream.socket();
                co_await front.Converse(stream, peer, admission);
                seat.socket = nullptr;
                co_return;
            }
            beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *front.tls);
            seat.socket = &beast::get_lowest_layer(stream).socket();
            beast::get_lowest_layer(stream).expires_after(kRequestTime);
            const auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, kAwait);
            if (!error) co_await front.Converse(stream, peer, admission);
            seat.socket = nullptr;
        };
        const auto executor = socket.get_executor();
        asio::co_spawn(executor, serve(*this, std::move(socket), std::move(*admission), client), asio::detached);
    }
}

template <class Stream>
asio::awaitable<void> HttpServer::Front::Converse(Stream& stream, const std::string& peer, const Admission& admission) {
    beast::flat_buffer buffer(kLargestBuffer);
    for (size_t served = 1; !stopping; ++served) {
        admission.Waiting(true);
        if (buffer.size() == 0) {
            // A connection that waits for its next request holds no buffer.
            buffer.shrink_to_fit();
            beast::get_lowest_layer(stream).expires_after(kIdleTime);
            const auto [error, got] = co_await stream.async_read_some(buffer.prepare(512), kAwait);
            if (error) co_return;
            buffer.commit(got);
        }
        // From the request's first byte.
        beast::get_lowest_layer(stream).expires_after(kRequestTime);
        std::optional<Answer> answer = co_await Read(stream, buffer, peer, admission);
        // A request that did not come whole in time, or whose client went, is dropped.
        if (!answer) co_return;
        if (served == kRequestsPerConnection) answer->hangUp = true;
        if (!co_await Write(stream, *answer)) co_return;
        if (answer->hangUp) {
            co_await HangUp(stream);
            co_return;
        }
    }
}

template <class Stream>
asio::awaitable<std::optional<Answer>> HttpServer::Front::Read(Stream& stream, beast::flat_buffer& buffer,
                                                               const std::string& peer, const Admission& admission) {
    using enum backend::ErrorCode;
    Head head;
    head.header_limit(kLargestHead);
    // The operation's own limit is known from the head.
    head.body_limit(boost::none);
    const auto [error, read] = co_await http::async_read_header(stream, buffer, head, kAwait);
    if (error == http::error::header_limit) co_return Refuse(RequestTooLarge, "The request is too large.");
    if (IsParseError(error)) co_return Refuse(InvalidParams, "The request could not be read.");
    if (error) co_return std::nullopt;

    // Until its reply is out, a stop waits for it.
    Share underWay = *Share::Take(this->underWay, 1, SIZE_MAX);
    const unsigned version = head.get().version();
    const bool keepAlive = head.get().keep_alive();
    const std::string target(View(head.get().target()));
    const size_t query = std::min(target.find('?'), target.size());
    const std::string path = Unescape(std::string_view(target).substr(0, query), false);
    std::string client = peer;
    std::optional<Answer> answer = RefusalOfHead(head, path, client);
    if (!answer && head.get().method() == http::verb::get) {
        admission.Waiting(false);
        const std::string token =
            FormField(std::string_view(target).substr(std::min(query + 1, target.size())), "token");
        const auto show = [this, &token] { return service.ShowRecoveryForm(token); };
        auto page = co_await workers.Run(show);
        answer = page ? Answer{.reply = std::move(*page), .page = true} : Busy();
        // A body that came with it is not read, and would be taken for the next request.
        if (head.chunked() || head.content_length().value_or(0) > 0) answer->hangUp = true;
    } else if (!answer) {
        answer = co_await ReadBody(stream, buffer, head, path, client, admission);
    }
    if (answer) {
        answer->underWay = std::move(underWay);
        answer->version = version;
        answer->hangUp = answer->hangUp || !keepAlive;
    }
    co_return answer;
}

std::optional<Answer> HttpServer::Front::RefusalOfHead(const Head& head, const std::string& path,
                                                       std::string& client) const {
    using enum backend::ErrorCode;
    const auto& request = head.get();
    const bool isForm = path == kRecoveryPath;
    const bool isPost = request.method() == http::verb::post;
    if (!(isPost ? isForm || !options.recoveryFormOnly : request.method() == http::verb::get && isForm)) {
        return Refuse(UnknownOperation, "There is no such operation.");
    }
    if (!options.clientAddressHeader.empty()) {
        // A proxy in front adds the address that it was reached from at the end of its header, after any that the
        // client itself may have sent, either on the same line or on a line of its own: the lines of a header are
        // one list, in order.
        std::optional<std::string_view> last;
        for (auto [line, end] = request.equal_range(options.clientAddressHeader); line != end; ++line) {
            last = View(line->value());
        }
        if (last) {
            const auto address = ReadAddress(Trim(last->substr(last->rfind(',') + 1)));
            if (!address) return Refuse(InvalidParams, "The proxy's header does not end in a client's address.");
            client = *address;
        }
    }
    if (!isPost) return std::nullopt;
    // Nothing is inflated here, so nothing can grow past the limits on the way in.
    const auto encoding = request[http::field::content_encoding];
    if (!encoding.empty() && !beast::iequals(encoding, "identity")) {
        return Refuse(InvalidParams, "The request's body may not be compressed.");
    }
    // Chunks are the one coding of a body's transfer that is undone here: behind any other, such as gzip, the body
    // would be taken as the bytes that it is sent in.
    for (auto [line, end] = request.equal_range(http::field::transfer_encoding); line != end; ++line) {
        for (const std::string& coding : Split(View(line->value()), ',')) {
            if (!beast::iequals(Trim(coding), "chunked")) {
                return Refuse(InvalidParams, "The request's body may not be compressed.");
            }
        }
    }
    // A chunked body has no length, and is counted as it arrives.
    if (!head.chunked() && !head.content_length()) {
        return Refuse(InvalidParams, "The request needs one Content-Length, in digits.");
    }
    return std::nullopt;
}

template <class Stream>
asio::awaitable<std::optional<Answer>> HttpServer::Front::ReadBody(Stream& stream, beast::flat_buffer& buffer,
                                                                   Head& head, const std::string& path,
                                                                   const std::string& client,
                                                                   const Admission& admission) {
    using enum backend::ErrorCode;
    const std::string ticket(View(head.get()[backend::kTicketHeader]));
    const size_t largest = Service::LargestBody(path);
    const size_t length = head.chunked() ? 0 : *head.content_length();
    const bool continues = beast::iequals(head.get()[http::field::expect], "100-continue");
    // Until the head is found wanting, as by far most floods are, nothing of the body is read or kept.
    const auto screen = [this, &path, &ticket, length] { return service.Screen(path, ticket, length); };
    auto refusal = co_await workers.Run(screen);
    if (!refusal) co_return Busy();
    if (*refusal) co_return Answer{.reply = std::move(**refusal), .hangUp = true};
    const bool withTicket = largest > kLargestRequestWithoutTicket;
    std::optional<Share> room =
        Share::Take(withTicket ? bodyBytesWithTicket : bodyBytesWithoutTicket, head.chunked() ? largest : length,
                    withTicket ? kBodyBytesWithTicket : kBodyBytesWithoutTicket);
    if (!room) co_return Busy();
    if (continues) {
        http::response<http::empty_body> goOn{http::status::continue_, head.get().version()};
        const auto [error, written] = co_await http::async_write(stream, goOn, kAwait);
        if (error) co_return std::nullopt;
    }

    http::request_parser<http::string_body> whole(std::move(head));
    whole.body_limit(largest);
    const auto [error, read] = co_await http::async_read(stream, buffer, whole, kAwait);
    if (error == http::error::body_limit) co_return Refuse(RequestTooLarge, "The request is too large.");
    if (IsParseError(error)) co_return Refuse(InvalidParams, "The request's body could not be read.");
    if (error) co_return std::nullopt;
    // Only a request that has come whole is safe from making room for a newcomer: a body that trickles in holds its
    // connection as a head that never ends would.
    admission.Waiting(false);

    std::string body = std::move(whole.get().body());
    const bool isForm = path == kRecoveryPath;
    const backend::WireRequest request{path, ticket, std::move(body)};
    const auto submit = [this, &request] {
        return service.SubmitRecoveryForm(FormField(request.body, "token"), FormField(request.body, "password"));
    };
    const auto handle = [this, &request, &client] { return service.Handle(request, client); };
    std::optional<WireReply> reply;
    if (isForm) {
        reply = co_await workers.Run(submit);
    } else {
        reply = co_await workers.Run(handle);
    }
    if (!reply) co_return Busy();
    // The body goes, and its room with it.
    co_return Answer{.reply = std::move(*reply), .page = isForm};
}

HttpServer::HttpServer(Service& service, const ListenOptions& options)
    : front(std::make_unique<Front>(service, options)) {
    front->Listen();
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                      isIpv6 ? "[" + options.host + "]" : options.host, front->acceptor.local_endpoint().port());
    front->Start();
}

HttpServer::~HttpServer() { front->Stop(); }

}  // namespace tarnwick::server
