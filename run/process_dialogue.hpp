// The console dialogue of a program run as a process, the same for every
// program: prompts on the standard error, each with the console's line end;
// answers from the records of the standard input.
#pragma once

#include "textio/handle_byte_source.hpp"
#include "textio/handle_record_sink.hpp"
#include "textio/record_reader.hpp"

namespace tensor3d {

class ProcessDialogue {
 public:
  ProcessDialogue();
  ProcessDialogue(const ProcessDialogue&) = delete;
  ProcessDialogue& operator=(const ProcessDialogue&) = delete;

  RecordSink& prompts() { return prompts_; }
  RecordReader& answers() { return answerRecords_; }

 private:
  HandleRecordSink prompts_;
  HandleByteSource answerBytes_;
  RecordReader answerRecords_;
};

}  // namespace tensor3d
