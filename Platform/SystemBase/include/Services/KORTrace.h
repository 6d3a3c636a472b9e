#ifndef KORTrace_h
#define KORTrace_h

#include <string>

// A named diagnostic trace, on or off, writing to "STDOUT", "STDERR" or a file name.
class KORTrace
{
public:
  KORTrace(const char* iName, const char* iTitle, int iActive, const char* iOutput, int iBufferSize);
  KORTrace(const KORTrace&) = delete;
  KORTrace& operator=(const KORTrace&) = delete;
  ~KORTrace();

  int IsActive() const { return _active ? 1 : 0; }
  void SetActive(int iActive) { _active = iActive != 0; }
  const char* GetName() const { return _name.c_str(); }
  const char* GetTitle() const { return _title.c_str(); }
  // printf-style line, written when the trace is on; longer texts are cut at the buffer size.
  void TraPrint(const char* iFormat, ...) const __attribute__((format(printf, 2, 3)));

private:
  std::string _name;
  std::string _title;
  bool _active;
  std::string _output;
  int _bufferSize;
};

#endif
