// The program's side of the fetches: each call goes on to the network module,
// loaded the first time one is made.
#include "platform/net/NetworkModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const NetworkModule& TheNetworkModule()
{
    return ProgramModuleInterface<NetworkModule>(QStringLiteral("libvorlane-network.so"), kNetworkModuleEntry);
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
