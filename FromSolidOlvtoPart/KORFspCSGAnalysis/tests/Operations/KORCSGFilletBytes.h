#ifndef KORCSGFilletBytes_h
#define KORCSGFilletBytes_h

#include "Operations/KORCSGFilletData.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Component 14 of a legacy fillet, laid out byte by byte.
struct KORCSGFilletBytes
{
  std::vector<unsigned char> bytes = std::vector<unsigned char>(24, 0);
  size_t block = 0;

  template <class T>
  void Put(size_t iOffset, T iValue)
  {
    if (bytes.size() < iOffset + sizeof(T))
      bytes.resize(iOffset + sizeof(T), 0);
    std::memcpy(bytes.data() + iOffset, &iValue, sizeof(T));
  }
  void Words(size_t iStart)
  {
    bytes.resize(iStart + (bytes.size() - iStart + 7) / 8 * 8, 0);
  }
  void Block(int16_t iCount, uint8_t iPropagation)
  {
    block = bytes.size();
    Put(block + 2, iCount);
    Put(block + 7, iPropagation);
    ++blocks;
    Put(20, blocks);
  }
  // A constraint of type 1, 4, 6, 7 or 8 (paths by signed reference, one radius) at the block's end.
  void Edges(int16_t iType, const std::vector<int32_t>& iReferences, double iRadius)
  {
    const size_t at = bytes.size();
    Put(at + 2, iType);
    if (iType == 1)
    {
      Put(at + 8, iRadius);
      Put(at + 24, iReferences.at(0));
      Put(at + 28, iReferences.at(1));
    }
    else
    {
      const auto count = static_cast<int16_t>(iReferences.size());
      Put(at + 4, count);
      for (size_t k = 0; k < iReferences.size(); ++k)
        Put(at + 8 + 4 * k, iReferences[k]);
      if (iType == 4 || iType == 6)
        Put(at + 24 + 8 * static_cast<size_t>((count - 1) / 2), iRadius);
    }
    Close(at);
  }
  // A variable constraint (5 or 9): one path, (radius, parameter) pairs.
  void Law(int16_t iType, int32_t iReference, const std::vector<std::pair<double, double>>& iPairs, int32_t iVariation)
  {
    const size_t at = bytes.size();
    const size_t step = iType == 9 ? 32 : 16;
    Put(at + 2, iType);
    Put(at + 8, iReference);
    Put(at + 18, static_cast<int16_t>(iPairs.size()));
    for (size_t k = 0; k < iPairs.size(); ++k)
    {
      Put(at + 24 + step * k, iPairs[k].first);
      Put(at + 32 + step * k, iPairs[k].second);
    }
    if (iType == 9)
      Put(at + 40, iVariation);
    Close(at);
  }
  void Close(size_t iConstraint)
  {
    Words(iConstraint);
    Put(iConstraint, static_cast<int16_t>((bytes.size() - iConstraint) / 8));
    Put(block, static_cast<int16_t>((bytes.size() - block) / 8));
  }
  std::vector<double> Packed() const
  {
    std::vector<double> words((bytes.size() + 7) / 8, 0.0);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    return words;
  }
  KORCSGFilletData Read() const
  {
    const std::vector<double> words = Packed();
    KORCSGLegacyBlock component;
    component.values = words.data();
    component.length = static_cast<int>(words.size());
    return KORCSGFilletData::Read(component);
  }
  int32_t blocks = 0;
};


#endif
