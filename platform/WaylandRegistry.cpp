#include "platform/WaylandRegistry.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// The objects of the conversation: the display is always 1; the registry and
// the sync's callback are the ids Kestrine gives them.
constexpr uint32_t kDisplay = 1;
constexpr uint32_t kRegistry = 2;
constexpr uint32_t kCallback = 3;
// Opcodes: wl_display's requests sync (0) and get_registry (1), its event
// error (0); wl_registry's event global (0); wl_callback's event done (0).
constexpr uint16_t kSync = 0;
constexpr uint16_t kGetRegistry = 1;
constexpr uint16_t kError = 0;
constexpr uint16_t kGlobal = 0;
constexpr uint16_t kDone = 0;
// Every message starts with the sender's id and a word holding the message's
// size in bytes (the high half) and its opcode (the low half).
constexpr qsizetype kHeader = 8;

uint32_t wordAt(const QByteArray& bytes, qsizetype at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.constData() + at, sizeof word);
    return word;
}

void appendWord(QByteArray& bytes, uint32_t word) {
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// wl_registry.global: the global's name, its interface (a string: its length
// with the closing zero, then the bytes padded to whole words) and version.
std::optional<QByteArray> globalInterface(const QByteArray& bytes, qsizetype at, qsizetype end) {
    at += 4; // the global's name
    if (at + 4 > end)
        return std::nullopt;
    const uint32_t length = wordAt(bytes, at);
    at += 4;
    const qsizetype padded = (qsizetype(length) + 3) / 4 * 4;
    if (length == 0 || at + padded + 4 > end || bytes.at(at + length - 1) != '\0')
        return std::nullopt;
    return bytes.mid(at, length - 1);
}

// The path of the compositor's socket, as the Wayland client library finds it.
QByteArray socketPath() {
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = "wayland-0";
    if (display.startsWith('/'))
        return display;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return runtime + '/' + display;
}

class Socket {
public:
    Socket() : FFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (FFd >= 0)
            ::close(FFd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return FFd; }

private:
    int FFd;
};

} // namespace

RegistryScan scanRegistryEvents(const QByteArray& bytes) {
    RegistryScan scan;
    qsizetype at = 0;
    while (!scan.complete && at + kHeader <= bytes.size()) {
        const uint32_t sender = wordAt(bytes, at);
        const uint32_t sizeAndOpcode = wordAt(bytes, at + 4);
        const qsizetype size = sizeAndOpcode >> 16;
        const auto opcode = static_cast<uint16_t>(sizeAndOpcode & 0xffff);
        if (size < kHeader || size % 4 != 0) {
            scan.broken = true;
            return scan;
        }
        if (at + size > bytes.size())
            break; // the rest of this message has not come yet
        const qsizetype end = at + size;
        if (sender == kDisplay && opcode == kError) {
            scan.broken = true;
            return scan;
        }
        if (sender == kRegistry && opcode == kGlobal) {
            const std::optional<QByteArray> interface = globalInterface(bytes, at + kHeader, end);
            if (!interface) {
                scan.broken = true;
                return scan;
            }
            scan.interfaces << *interface;
        } else if (sender == kCallback && opcode == kDone) {
            scan.complete = true;
        }
        // Anything else (wl_display.delete_id for the callback) says nothing
        // about the globals.
        at = end;
    }
    return scan;
}

std::optional<QByteArrayList> waylandGlobals(int timeoutMs) {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    const QByteArray path = socketPath();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    const Socket socket;
    if (socket.fd() < 0 ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;

    QByteArray question;
    appendWord(question, kDisplay);
    appendWord(question, uint32_t(12) << 16 | kGetRegistry);
    appendWord(question, kRegistry);
    appendWord(question, kDisplay);
    appendWord(question, uint32_t(12) << 16 | kSync);
    appendWord(question, kCallback);
    if (::send(socket.fd(), question.constData(), size_t(question.size()), MSG_NOSIGNAL) !=
        question.size())
        return std::nullopt;

    const QDeadlineTimer deadline(timeoutMs);
    QByteArray answer;
    char chunk[4096];
    for (;;) {
        const RegistryScan scan = scanRegistryEvents(answer);
        if (scan.broken)
            return std::nullopt;
        if (scan.complete)
            return scan.interfaces;
        pollfd readable{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = ::recv(socket.fd(), chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        answer.append(chunk, got);
    }
}

} // namespace platform
