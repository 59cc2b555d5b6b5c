// The card sheet's resources are compiled into this library; it holds no code of its own.
namespace hana {
int CardsResourceAnchor() { return 0; }
}  // namespace hana
