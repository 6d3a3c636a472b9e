#ifndef KORCldFlgCell_h
#define KORCldFlgCell_h

#include "KORCldFlgWord.h"
#include "KORCldTernaryFlag.h"

// The flags of one cloud cell (scan, grid, polygon): two-bit ternary fields for validity (bits 0-1),
// protection, activity, filter, visibility and selection (up to bits 10-11), a treated mark (12-13),
// a reserved field (14-15) and the user flags.
class KORCldFlgCell : public KORCldFlgWord
{
public:
  KORCldFlgCell() = default;

  // Validity, activity and visibility set for all points.
  void Init() { _word = 0x111; }

  KORCldTernaryFlag GetValidity() const { return GetTernary(0); }
  KORCldTernaryFlag GetProtection() const { return GetTernary(2); }
  KORCldTernaryFlag GetActivity() const { return GetTernary(4); }
  KORCldTernaryFlag GetFilter() const { return GetTernary(6); }
  KORCldTernaryFlag GetVisibility() const { return GetTernary(8); }
  KORCldTernaryFlag GetSelection() const { return GetTernary(10); }
  void SetValidity(KORCldTernaryFlag iValue) { SetField(0, 3, iValue); }
  void SetProtection(KORCldTernaryFlag iValue) { SetField(2, 3, iValue); }
  void SetActivity(KORCldTernaryFlag iValue) { SetField(4, 3, iValue); }
  void SetFilter(KORCldTernaryFlag iValue) { SetField(6, 3, iValue); }
  void SetVisibility(KORCldTernaryFlag iValue) { SetField(8, 3, iValue); }
  void SetSelection(KORCldTernaryFlag iValue) { SetField(10, 3, iValue); }

  unsigned int GetTreated() const { return GetField(12, 3); }
  void SetTreated(unsigned int iValue) { SetField(12, 3, iValue); }
  unsigned int GetReservedDS() const { return GetField(14, 3); }
  void SetReservedDS(unsigned int iValue) { SetField(14, 3, iValue); }

private:
  // A stored 2 reads as some, like 1.
  KORCldTernaryFlag GetTernary(int iShift) const
  {
    const unsigned int value = GetField(iShift, 3);
    return value == 2 ? KORCldFlagSome : static_cast<KORCldTernaryFlag>(value);
  }
};

#endif
