// Asio and the addresses, for Dorvex and Ronsel.
#pragma once

#include <utility> // Boost 1.74's Asio needs it first

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ovix {

namespace asio = boost::asio;
using Address = asio::ip::address_v4;
using ErrorCode = boost::system::error_code;

/// The text in a field that may lack its terminator.
std::string boundedText(const char* text, std::size_t maxLength);
/// An empty text is the unspecified address, 0.0.0.0.
std::optional<Address> parseAddress(const std::string& text);
/// 255.255.255.255, or the broadcast address of a local card.
bool isBroadcast(const Address& address);
/// The addresses that a socket sends from: the one that it is bound to or, for 0.0.0.0, those of all cards.
std::vector<Address> sourceAddresses(const Address& bound);

/// A socket that is bound to a card's address does not hear that card's broadcasts, which is how an adapter of another
/// subnet reaches the PC. These sockets do. There are none for an address that hears everything anyway.
std::vector<asio::ip::udp::socket> broadcastListeners(asio::io_context& io, const asio::ip::udp::endpoint& local);

/// Otherwise a program that the analyser starts would keep the port bound.
void hideFromChildProcesses(int socket);

/// Prints a diagnostic line. Callers learn nothing from it.
void diagnose(const std::string& line);

} // namespace ovix
