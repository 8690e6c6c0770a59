#pragma once

#include <memory>

namespace tamsel {

class TribeRoomGateway;
class TribesRepository;

// The tribe room's server calls (TribeRoomGateway) through the tribes' repository: the
// history, sends and a member's messages come back already read into the room's models;
// the tribe record becomes the room's own record of members and rights.
std::shared_ptr<TribeRoomGateway> makeTribeRoomGateway(std::shared_ptr<TribesRepository> repository);

} // namespace tamsel
