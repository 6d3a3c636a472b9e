#ifndef KORFastModulo_h
#define KORFastModulo_h

#include <cstdint>

// The remainder of a 32-bit value by a divisor fixed in advance, exactly as %, by two multiplications
// instead of a division (which costs a lookup of the tag index several times its own work).
class KORFastModulo
{
public:
  // iDivisor > 0.
  explicit KORFastModulo(uint32_t iDivisor = 1) : _divisor(iDivisor), _scale(UINT64_MAX / iDivisor + 1) {}
  uint32_t operator()(uint32_t iValue) const
  {
    // The fraction iValue / divisor in 64 bits, scaled back by the divisor: exact for every pair of
    // 32-bit values.
    const uint64_t fraction = _scale * iValue;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * _divisor) >> 64);
  }
  uint32_t Divisor() const { return _divisor; }

private:
  uint32_t _divisor;
  uint64_t _scale;
};

#endif
