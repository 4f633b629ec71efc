// Randomness and digests for what must not be guessed. The engine's random source repeats by design, so it won't do.
#pragma once

#include <string>
#include <string_view>

// 128 random bits, in hexadecimal.
std::string NewSecret();
// SHA-256, in hexadecimal: what a server stores in place of a secret.
std::string Digest(std::string_view secret);
// Names a device's login where others could read it, such as the cloud save's preview, without being a login, or the
// digest by which the server finds its account.
std::string DeviceMark(std::string_view login);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

// The user behind an access token "<account secret>[:<anything>]" of the stand-in social network. The id derives from
// the secret, so a token proves its user although there is no network to ask. It is all digits, like the network's.
std::string SocialUserIdOf(std::string_view accessToken);
