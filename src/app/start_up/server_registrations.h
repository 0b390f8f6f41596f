#pragma once

#include <string>

/// A user id belongs to one server, and one data folder may be used with several. The store's id and secret are noted
/// with the server that last took them; when another server does not know them, they wait beside the store's, under
/// that server's address, and are taken up again when the folder is next used with it. So each server's player stays
/// apart, and coming back to a server the player is the one they were there. A server met at another address, as
/// through a way of its own, knows the store's id, and takes it up. An account deletion erases those that wait with the
/// rest of the store: the device is left as at a first start, though their accounts stay on their servers.
namespace ServerRegistrations {

/// The server that last took the store's registration: an address, or empty for the game's own.
inline constexpr const char* ServerKey = "RegistrationServerSave";
/// Those that wait, as a JSON object of `{"id": ..., "secret": ...}` by server.
inline constexpr const char* OthersKey = "OtherServersRegistrationsSave";

/// At start, before anything reads the registration: `server` is this run's, empty for the game's own, whose
/// address changes from run to run. Takes up the registration that waits for it, setting the store's aside.
void takeUp(std::string server);
/// Before the store forgets a registration that this run's server does not know: one that another server took waits
/// for that server.
void setAside();
/// This run's server has taken the store's registration.
void takenHere();

}  // namespace ServerRegistrations
