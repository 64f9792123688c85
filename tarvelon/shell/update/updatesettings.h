#pragma once

// The keys of the update check in Config.ini.
namespace updatekey {

/// 0 switches off the check at start-up.
constexpr char kAutomatic[] = "Update/Value";
/// The update server's host name, with an optional ":port". Without one there is no check.
constexpr char kHost[] = "Update/Host";
/// The publisher's Ed25519 public key as 64 hexadecimal digits. Without one no installer is started.
constexpr char kPublicKey[] = "Update/PublicKey";

} // namespace updatekey
