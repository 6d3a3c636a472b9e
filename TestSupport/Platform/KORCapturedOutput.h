#ifndef KORCapturedOutput_h
#define KORCapturedOutput_h

#include "KORTOVOutput.h"

#include <iostream>
#include <sstream>
#include <string>

// Collects what the modeler's standard output receives while it lives; the stream it wrote to before
// comes back on every exit.
class KORCapturedOutput
{
public:
  KORCapturedOutput() : _previous(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~KORCapturedOutput() { KORTOVOutput::_std_out.SetStream(_previous ? _previous : &std::cout); }
  KORCapturedOutput(const KORCapturedOutput&) = delete;
  KORCapturedOutput& operator=(const KORCapturedOutput&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

#endif
