#pragma once
// The mode's pictures: the block, its shadow, the add-ball pickup, the aim dots, the field and the
// return-ball icon. Tinted white art: blocks take their colour from the ramp.
namespace quillet {

class ArtLibrary;

void RegisterBreakerArt(ArtLibrary& library);

}  // namespace quillet
