#pragma once
// Ed25519 signatures and SHA-256 digests, for checking what the updater
// downloads before anything of it is written. Keys and signatures are raw
// bytes (32-byte public key, 64-byte secret key, 64-byte signature).
#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr int kSha256Bytes = 32;
inline constexpr int kSigningPublicKeyBytes = 32;
inline constexpr int kSigningSecretKeyBytes = 64;
inline constexpr int kSignatureBytes = 64;

// SHA-256 of the bytes (32 raw bytes).
QByteArray Sha256(const QByteArray& data);
// SHA-256 of a file's content, read in pieces; raises IOError when it cannot be read.
QByteArray Sha256OfFile(const QString& filePath);

// True when signature is a valid Ed25519 signature of message by publicKey.
// A key or signature of the wrong length is simply not valid.
[[nodiscard]] bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

struct SigningKeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};
// A fresh random key pair.
SigningKeyPair GenerateSigningKeyPair();
// The detached Ed25519 signature of message; raises Exception for a secret key
// of the wrong length.
QByteArray Sign(const QByteArray& message, const QByteArray& secretKey);

} // namespace platform
