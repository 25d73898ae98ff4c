#pragma once
// The overlay's currency parts as the home panels reach them (through the session manager's
// overlay); null while there is no overlay or it has no such part.
namespace quillet {

class CoinGem;
class GetItem;

CoinGem* OverlayCoinGem();
GetItem* OverlayGetItem();

}  // namespace quillet
