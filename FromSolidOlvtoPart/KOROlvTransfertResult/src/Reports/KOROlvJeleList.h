#ifndef KOROlvJeleList_h
#define KOROlvJeleList_h

#include <vector>

// The legacy element numbers that the transfer engine transfers for one element, held in the legacy
// model's work memory (given back when the list ends).
class KOROlvJeleList
{
public:
  // Null when the work memory cannot be had.
  static KOROlvJeleList* Allocate(const std::vector<int>& iNumbers);
  KOROlvJeleList(const KOROlvJeleList&) = delete;
  KOROlvJeleList& operator=(const KOROlvJeleList&) = delete;
  ~KOROlvJeleList();

  int Size() const { return _count; }
  std::vector<int> GetNumbers() const;

private:
  KOROlvJeleList(void* iArray, int iCount) : _array(iArray), _count(iCount) {}

  void* _array;
  int _count;
};

#endif
