// The program's side of the fetches: each call goes on to the network module,
// loaded the first time one is made.
#include "platform/net/NetworkModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const NetworkModule& TheNetworkModule()
{
    static const NetworkModule* const module = [] {
        const auto entry = reinterpret_cast<NetworkModuleEntry>(
            ProgramModuleEntry(QStringLiteral("libvorlane-network.so"), kNetworkModuleEntry));
        return entry();
    }();
    return *module;
}

void FetchHttps(const QUrl& url, QIODevice& sink, const FetchOptions& options)
{
    TheNetworkModule().FetchHttpsInto(url, sink, options);
}

QByteArray FetchHttps(const QUrl& url, const FetchOptions& options)
{
    return TheNetworkModule().FetchHttpsWhole(url, options);
}

} // namespace platform
