#ifndef _SEQUENCE_octet_h
#define _SEQUENCE_octet_h

#include <initializer_list>
#include <vector>

// A sequence of octets, indexed from 0.
class _SEQUENCE_octet
{
public:
  _SEQUENCE_octet() = default;
  _SEQUENCE_octet(std::initializer_list<unsigned char> iOctets) : _octets(iOctets) {}
  _SEQUENCE_octet(unsigned long iLength, const unsigned char* iBuffer)
    : _octets(iBuffer ? std::vector<unsigned char>(iBuffer, iBuffer + iLength) : std::vector<unsigned char>())
  {
  }

  unsigned long length() const { return static_cast<unsigned long>(_octets.size()); }
  // Grows with zero octets, or cuts.
  void length(unsigned long iLength) { _octets.resize(iLength, 0); }
  unsigned char& operator[](unsigned long iIndex) { return _octets[iIndex]; }
  unsigned char operator[](unsigned long iIndex) const { return _octets[iIndex]; }
  unsigned char* get_buffer() { return _octets.data(); }
  const unsigned char* get_buffer() const { return _octets.data(); }
  void Append(unsigned char iOctet) { _octets.push_back(iOctet); }
  void Append(const _SEQUENCE_octet& iOther) { _octets.insert(_octets.end(), iOther._octets.begin(), iOther._octets.end()); }

  friend bool operator==(const _SEQUENCE_octet& iLeft, const _SEQUENCE_octet& iRight) = default;

private:
  std::vector<unsigned char> _octets;
};

#endif
