#include "platform/MappedFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::posixio {
namespace {

using Lease = MappedFile::Lease;

// The signal that tells of a broken lease: a real-time one, which names the
// lease's descriptor (F_SETSIG).
int leaseSignal() { return SIGRTMIN + 3; }

// The leases held, for the signal handler, which may take no lock; one
// leaves the list only when no handler runs any more.
std::array<std::atomic<Lease*>, 64> g_leases{};
std::atomic<int> g_handlersRunning{0};

void releaseLease(int fd) { ::fcntl(fd, F_SETLEASE, F_UNLCK); }

// Another process waits to write the file or to cut it: while the file is
// still whole, the mapping is replaced by a private copy of its bytes at the
// same address, then the lease is given up. A lease broken before its
// mapping was made is given up at once, and no mapping is made.
void keepBytes(Lease& lease) {
    int state = MappedFile::kSetting;
    if (lease.state.compare_exchange_strong(state, MappedFile::kReleased)) {
        releaseLease(lease.fd);
        return;
    }
    state = MappedFile::kMapped;
    if (!lease.state.compare_exchange_strong(state, MappedFile::kCopying)) return;
    void* copy = ::mmap(nullptr, lease.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy != MAP_FAILED) {
        std::memcpy(copy, lease.address, lease.size);
        ::mprotect(copy, lease.size, PROT_READ);
        if (::mremap(copy, lease.size, lease.size, MREMAP_MAYMOVE | MREMAP_FIXED, lease.address) == MAP_FAILED) {
            ::munmap(copy, lease.size);
        }
    }
    lease.state.store(MappedFile::kCopied);
    releaseLease(lease.fd);
}

void onLeaseBroken(int, siginfo_t* info, void*) {
    const int savedErrno = errno;
    ++g_handlersRunning;
    for (auto& slot : g_leases) {
        Lease* lease = slot.load();
        if (lease != nullptr && lease->fd == info->si_fd) keepBytes(*lease);
    }
    --g_handlersRunning;
    errno = savedErrno;
}

bool handlerInstalled() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = onLeaseBroken;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(leaseSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

bool enlist(Lease* lease) {
    for (auto& slot : g_leases) {
        Lease* empty = nullptr;
        if (slot.compare_exchange_strong(empty, lease)) return true;
    }
    return false;
}

void delist(Lease* lease) {
    for (auto& slot : g_leases) {
        Lease* mine = lease;
        slot.compare_exchange_strong(mine, nullptr);
    }
    while (g_handlersRunning.load() != 0) std::this_thread::yield();
}

}  // namespace

MappedFile::MappedFile(int fd, std::size_t size) {
    if (size == 0) return;
    m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (m_fd < 0) return;
    m_size = size;
    if (!mapUnderLease(size)) {
        // Reserved, not committed: pages come into being as pieces are read.
        void* address =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (address != MAP_FAILED) m_address = address;
    }
    if (m_address == nullptr) {
        ::close(m_fd);
        m_fd = -1;
        m_size = 0;
    }
}

// The lease is taken before the file is mapped and its size checked under
// it: from then on, nobody cuts the file before this process has its copy.
bool MappedFile::mapUnderLease(std::size_t size) {
    m_lease.fd = m_fd;
    m_lease.size = size;
    m_lease.state = kSetting;
    if (!handlerInstalled() || !enlist(&m_lease)) {
        m_lease.state = kNone;
        return false;
    }
    struct stat info {};
    void* address = MAP_FAILED;
    if (::fcntl(m_fd, F_SETSIG, leaseSignal()) == 0 && ::fcntl(m_fd, F_SETLEASE, F_RDLCK) == 0 &&
        ::fstat(m_fd, &info) == 0 && std::uint64_t(info.st_size) >= size) {
        address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, m_fd, 0);
    }
    if (address != MAP_FAILED) {
        m_lease.address = address;
        int setting = kSetting;
        if (m_lease.state.compare_exchange_strong(setting, kMapped)) {
            m_address = address;
            return true;
        }
        ::munmap(address, size);  // the lease was broken meanwhile
    }
    delist(&m_lease);
    releaseLease(m_fd);
    m_lease.state = kNone;
    return false;
}

MappedFile::~MappedFile() {
    if (m_address == nullptr) return;
    if (m_lease.state.load() != kNone) {
        delist(&m_lease);
        releaseLease(m_fd);
    }
    ::munmap(m_address, m_size);
    ::close(m_fd);
}

bool MappedFile::read(std::size_t offset, std::size_t size) const {
    if (m_address == nullptr || offset > m_size || size > m_size - offset) return false;
    if (isMapped()) {
        // Pages mapped in one call cost far less than a fault each; without
        // it (an older kernel), they come in as they are touched.
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t from = offset / page * page;
        ::madvise(static_cast<char*>(m_address) + from, offset + size - from, MADV_POPULATE_READ);
        return true;
    }
    char* into = static_cast<char*>(m_address) + offset;
    while (size > 0) {
        const ssize_t got = ::pread(m_fd, into, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        offset += static_cast<std::size_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace termora::posixio
