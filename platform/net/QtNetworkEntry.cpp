// The network module's entry: the fetches built into the module.
#include "platform/net/NetworkModule.h"

extern "C" __attribute__((visibility("default"))) const platform::NetworkModule* VorlaneNetworkModuleV1()
{
    using namespace platform;
    static const NetworkModule module{
        .FetchHttpsInto = static_cast<void (*)(const QUrl&, QIODevice&, const FetchOptions&)>(&FetchHttps),
        .FetchHttpsWhole = static_cast<QByteArray (*)(const QUrl&, const FetchOptions&)>(&FetchHttps),
    };
    return &module;
}
