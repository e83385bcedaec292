/*
 * Drives the console setup questionnaire from constant tables. Each Question holds its prompt text
 * and a Choice array, and each Choice pairs an answer letter with the reply printed and the
 * Config.txt line it produces. runSetupDialogue walks kQuestions in order, reads one character per
 * question with readAnswer, looks it up with findChoice and appends the matching line. It then
 * asks whether to save and hands the gathered text to the caller's saver. No state outlives a
 * call, and the tables are read-only.
 */
#include "setup/setup_dialogue.h"

#include <cstddef>
#include <istream>
#include <ostream>

namespace {

// One accepted answer; letters are compared exactly, so an upper-case letter matches none.
struct Choice {
  char letter;
  const char* reply;
  /// The Config.txt line this answer stands for.
  const char* configLine;
};

struct Question {
  /// Everything printed before the answer is read, empty lines included.
  const char* prompt;
  const Choice* choices;
  std::size_t choiceCount;
  /// Some questions print an empty line after the typed answer, some go straight to the reply.
  bool emptyLineAfterAnswer;
};

constexpr Choice kDrivers[] = {
    {'a', "You have selected: OpenGL.  Nice choice!", "DriverType: OpenGL"},
    {'b', "You have selected: Direct3D 9.  Direct!", "DriverType: Direct3D9"},
    {'c', "You have selected: Direct 3D 8.  You know, whatever.", "DriverType: Direct3D8"},
};

constexpr Choice kWindowSizes[] = {
    {'a', "You have selected: 640x480.  What are you playing this on, a game boy?", "WindowSize: 640x480"},
    {'b', "You have selected: 800x600.  Meh.", "WindowSize: 800x600"},
    {'c', "You have selected: 1024x600.  Wide!", "WindowSize: 1024x600"},
    {'d', "You have selected: 1024x768.  Not bad...", "WindowSize: 1024x768"},
    {'e', "You have selected: 1280x720.  Rezzy!", "WindowSize: 1280x720"},
    {'f', "You have selected: 1280x768.  Wow!", "WindowSize: 1280x768"},
    {'g', "You have selected: 1360x768.  When you die, can I have your computer?", "WindowSize: 1360x768"},
};

constexpr Choice kAntiAlias[] = {
    {'y', "Antialiasing on.  Smoooooth.", "AntiAlias: On"},
    {'n', "Antialiasing off.  Say, do you like Lego?", "AntiAlias: Off"},
};

// The misspellings below are the tool's own jokes as players know them; keep them.
constexpr Choice kShadows[] = {
    {'y', "Shadows on.  You are likely to be eaten by a Grue.", "Shadows: On"},
    {'n', "Shadows off.  What's the matter, afriad of the dark?", "Shadows: Off"},
};

constexpr Choice kFullScreen[] = {
    {'y', "Fullscreen on.  Immersive!", "FullScreen: On"},
    {'n', "Fullscreen off.  Playing at work, are we?", "FullScreen: Off"},
};

constexpr Choice kMusic[] = {
    {'y', "Music On.  Rock on!", "Music: On"},
    {'n', "Music off.  Phillistine!", "Music: Off"},
};

// Takes the array by reference so that its length N is deduced and stored as choiceCount, which
// keeps the count in step with the table.
template <std::size_t N>
constexpr Question makeQuestion(const char* prompt, const Choice (&choices)[N], bool emptyLineAfterAnswer) {
  return Question{prompt, choices, N, emptyLineAfterAnswer};
}

// In the order of the lines of Config.txt.
constexpr Question kQuestions[] = {
    makeQuestion("Please select video driver:\n"
                 " (a) OpenGL\n"
                 " (b) Direct3D 9\n"
                 " (c) Direct3D 8\n"
                 "\n",
                 kDrivers, true),
    makeQuestion("\n"
                 "Now, select a resolution:\n"
                 " (a) 640x480\n"
                 " (b) 800x600\n"
                 " (c) 1024x600\n"
                 " (d) 1024x768\n"
                 " (e) 1280x720\n"
                 " (f) 1280x768\n"
                 " (g) 1360x768\n"
                 " The higher the resolution, the better computer you'll need.\n"
                 "\n",
                 kWindowSizes, true),
    makeQuestion("\n"
                 "Antialiasing on? The game will be slower (but prettier) with this turned on.\n"
                 " (y/n)\n"
                 "\n",
                 kAntiAlias, true),
    makeQuestion("\n"
                 "Shadows on? The game will run slower with shadows turned on.\n"
                 " (y/n)\n"
                 "\n",
                 kShadows, false),
    makeQuestion("\n"
                 "Run in fullscreen mode?\n"
                 " (y/n)\n"
                 "\n",
                 kFullScreen, false),
    makeQuestion("\n"
                 "Play music?\n"
                 " (y/n)\n"
                 "\n",
                 kMusic, false),
};

/// Formatted extraction: skips blanks and line ends and takes the next character. End of input
/// yields 0, which no question accepts.
char readAnswer(std::istream& in) {
  char answer = 0;
  // A failed extraction returns 0 explicitly instead of relying on what the variable holds
  // afterwards.
  if (!(in >> answer)) return 0;
  return answer;
}

// Searches linearly in table order and returns null when the letter is not offered, which the
// caller treats as an invalid answer.
const Choice* findChoice(const Question& question, char answer) {
  for (std::size_t i = 0; i < question.choiceCount; ++i) {
    if (question.choices[i].letter == answer) return &question.choices[i];
  }
  return nullptr;
}

}  // namespace

int runSetupDialogue(std::istream& in, std::ostream& out, const ConfigSaver& save) {
  out << "-----\n"
         "DUSTRUNNER\n"
         "-----\n"
         "Setup utility\n"
         "\n"
         "Welcome to the DUSTRUNNER setup utility!  No expense has been spared\n"
         "to bring you the most cutting edge console application known to man.\n"
         "\n";

  // Nothing is written until every answer is in, so an aborted run leaves the old file alone.
  std::string contents;
  for (const Question& question : kQuestions) {
    // Flushing before the read makes the prompt visible before the program blocks on input.
    out << question.prompt << std::flush;
    const Choice* choice = findChoice(question, readAnswer(in));
    // This empty line is printed before the answer is checked, so it appears even when the
    // dialogue then stops with code 1.
    if (question.emptyLineAfterAnswer) out << "\n";
    if (!choice) return 1;
    out << choice->reply << "\n";
    // A separator goes before every line but the first, so six answers give six lines with no
    // trailing line feed, e.g. "DriverType: OpenGL", a line feed, "WindowSize: 800x600", and so on
    // up to "Music: On".
    if (!contents.empty()) contents += '\n';
    contents += choice->configLine;
  }

  out << "\n"
         "All options set.\n"
         "Well done, you have won the setup utility!\n"
         "\n"
         "Save settings?\n"
         " (y/n)\n"
      << std::flush;
  // Any answer but lower-case 'y', including 'Y' or end of input, ends with 0 and saves nothing.
  if (readAnswer(in) != 'y') return 0;
  out << "Saving...\n" << std::flush;
  // Whether the saver succeeded is not reported back; the exit code is 0 either way.
  save(contents);
  return 0;
}
