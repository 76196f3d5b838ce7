#include "platform/crypto/Signing.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <sodium.h>

namespace platform {
namespace {

void ensureSodium()
{
    // sodium_init is safe to call again; it only fails when no random source exists.
    if (sodium_init() < 0)
        throw Exception(QCoreApplication::translate("CryptoLibrary", "The cryptography library could not start"));
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

static_assert(crypto_hash_sha256_BYTES == kSha256Bytes);
static_assert(crypto_sign_PUBLICKEYBYTES == kSigningPublicKeyBytes);
static_assert(crypto_sign_SECRETKEYBYTES == kSigningSecretKeyBytes);
static_assert(crypto_sign_BYTES == kSignatureBytes);

QByteArray Sha256(const QByteArray& data)
{
    ensureSodium();
    QByteArray digest(kSha256Bytes, '\0');
    crypto_hash_sha256(bytes(digest), bytes(data), quint64(data.size()));
    return digest;
}

QByteArray Sha256OfFile(const QString& filePath)
{
    ensureSodium();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(QCoreApplication::translate("Signing", "Cannot read %1: %2").arg(filePath, file.errorString()));
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty() && file.error() != QFile::NoError)
            throw IOError(QCoreApplication::translate("Signing", "Cannot read %1: %2").arg(filePath, file.errorString()));
        crypto_hash_sha256_update(&state, bytes(piece), quint64(piece.size()));
    }
    QByteArray digest(kSha256Bytes, '\0');
    crypto_hash_sha256_final(&state, bytes(digest));
    return digest;
}

bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    ensureSodium();
    if (signature.size() != kSignatureBytes || publicKey.size() != kSigningPublicKeyBytes)
        return false;
    return crypto_sign_verify_detached(bytes(signature), bytes(message), quint64(message.size()), bytes(publicKey)) == 0;
}

SigningKeyPair GenerateSigningKeyPair()
{
    ensureSodium();
    SigningKeyPair pair{QByteArray(kSigningPublicKeyBytes, '\0'), QByteArray(kSigningSecretKeyBytes, '\0')};
    crypto_sign_keypair(bytes(pair.publicKey), bytes(pair.secretKey));
    return pair;
}

QByteArray Sign(const QByteArray& message, const QByteArray& secretKey)
{
    ensureSodium();
    if (secretKey.size() != kSigningSecretKeyBytes)
        throw Exception(QCoreApplication::translate("Signing", "The signing key must be %1 bytes long").arg(kSigningSecretKeyBytes));
    QByteArray signature(kSignatureBytes, '\0');
    crypto_sign_detached(bytes(signature), nullptr, bytes(message), quint64(message.size()), bytes(secretKey));
    return signature;
}

} // namespace platform
