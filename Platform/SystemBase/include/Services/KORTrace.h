#ifndef KORTrace_h
#define KORTrace_h

#include <cstdio>
#include <string>

// A named diagnostic trace, on or off, writing to "STDOUT", "STDERR" or a file name. A file is opened
// (emptied) at construction; the trace is active only while it is on and its output is open.
class KORTrace
{
public:
  KORTrace(const char* iName, const char* iTitle, int iActive, const char* iOutput, int iBufferSize);
  KORTrace(const KORTrace&) = delete;
  KORTrace& operator=(const KORTrace&) = delete;
  ~KORTrace();

  int IsActive() const { return _active && _stream ? 1 : 0; }
  void SetActive(int iActive) { _active = iActive != 0; }
  const char* GetName() const { return _name.c_str(); }
  const char* GetTitle() const { return _title.c_str(); }
  // printf-style line, written when the trace is on; longer texts are cut at the buffer size.
  void TraPrint(const char* iFormat, ...) const __attribute__((format(printf, 2, 3)));
  // Unformatted writes, while active: a text unchanged; a prefix and a long ("%ld") or a float ("%g"),
  // then iEnd unless it is 0; a text and a line end.
  void traput(const char* iText) const;
  void _traputl(const char* iPrefix, long iValue, char iEnd = 0) const;
  void _traputf(const char* iPrefix, float iValue, char iEnd = 0) const;
  void TraPutLN(const char* iText) const;

private:
  std::string _name;
  std::string _title;
  bool _active;
  void Write(const char* iText) const;

  std::string _output;
  int _bufferSize;
  std::FILE* _stream = nullptr;
  bool _ownsStream = false;
};

#endif
