#ifndef KORArrayManagement_h
#define KORArrayManagement_h

// Growth of the result arrays of an owner that starts them in inline buffers of one size and moves them
// to the heap when they fill up. An array is described by its elements and its capacity; a capacity
// above the initial size means the elements are on the heap.
class KORArrayManagement
{
public:
  explicit KORArrayManagement(int iInitialSize) : _initialSize(iInitialSize) {}

  // Replaces the array by one of twice its capacity (twice the initial size, at least 2, for an empty
  // array), copying the old elements when iCopy is non-zero; the old heap buffer is freed, an inline
  // buffer never. Raises KORResourceError 0x20001 when no memory is left (array and capacity then
  // unchanged).
  void Increase(int*& ioArray, int& ioCapacity, int iCopy) const;
  void Increase(double*& ioArray, int& ioCapacity, int iCopy) const;
  void Increase(short*& ioArray, int& ioCapacity, int iCopy) const;
  void Increase(void**& ioArray, int& ioCapacity, int iCopy) const;

  // Frees an array that Increase moved to the heap (capacity above the initial size); an inline buffer
  // stays. The owner calls it for each of its arrays when it goes.
  void Release(int*& ioArray, int iCapacity) const;
  void Release(double*& ioArray, int iCapacity) const;
  void Release(short*& ioArray, int iCapacity) const;
  void Release(void**& ioArray, int iCapacity) const;

  int GetSize() const { return _initialSize; }

private:
  int _initialSize;
};

#endif
