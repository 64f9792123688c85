#pragma once

#include <QByteArray>

/// Whether the 64-byte Ed25519 signature was made for this content by the owner of the 32-byte public key.
bool isSignedBy(const QByteArray& content, const QByteArray& signature, const QByteArray& publicKey);
