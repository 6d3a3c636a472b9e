#ifndef KORRepPath_h
#define KORRepPath_h

#include <vector>

class KORRep;

// The representations from the top down to the one that holds what is highlighted, and the
// sub-elements of the last one to highlight.
class KORRepPath
{
public:
  void AddRep(const KORRep* iRep)
  {
    if (iRep)
      _reps.push_back(iRep);
  }
  const std::vector<const KORRep*>& GetReps() const { return _reps; }
  std::vector<int>& GetSubElementList() { return _subElements; }
  const std::vector<int>& GetSubElementList() const { return _subElements; }

private:
  std::vector<const KORRep*> _reps;
  std::vector<int> _subElements;
};

#endif
