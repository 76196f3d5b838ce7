#pragma once
// Fetching over HTTPS runs on Qt Network, which lives in the module
// "libvorlane-network.so" beside the program, loaded on first use, so that
// starting the program does not load Qt Network and the libraries it brings
// (Kerberos, proxy lookup). The program's own FetchHttps hands each call on to
// the module; callers see no difference.
#include "platform/net/HttpsFetch.h"

namespace platform {

struct NetworkModule {
    void (*FetchHttpsInto)(const QUrl& url, QIODevice& sink, const FetchOptions& options);
    QByteArray (*FetchHttpsWhole)(const QUrl& url, const FetchOptions& options);
};

// The module, loaded on the first call. Raises IOError when it is missing or
// does not load.
[[nodiscard]] const NetworkModule& TheNetworkModule();

// The entry the module exports (extern "C"); its name changes with the
// operations above, so that a module of another build is refused.
inline constexpr char kNetworkModuleEntry[] = "VorlaneNetworkModuleV1";

} // namespace platform
