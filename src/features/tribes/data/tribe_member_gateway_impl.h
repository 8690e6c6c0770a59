#pragma once

#include <memory>

namespace tamsel {

class TribeMemberGateway;
class TribesRepository;

// The own-tribe sheet's and the member actions' server calls (TribeMemberGateway) through
// the tribes' repository.
std::shared_ptr<TribeMemberGateway> makeTribeMemberGateway(std::shared_ptr<TribesRepository> repository);

} // namespace tamsel
