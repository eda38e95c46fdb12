// Undo and redo through the running editor: for each command that changes the board, the board is
// saved before and after the command, after Ctrl+Z and after Ctrl+Y (or Ctrl+Shift+Z); the file
// after the undo is the file before, byte for byte, and the file after the redo the file after.
// The screen after the undo is the screen before the command, both redrawn whole.
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace editortest {
namespace {

using UndoCommands = EditorSession;

const std::string crlf = "\r\n";

std::string boardFile()
{
    return "vector { " + crlf + " LEVEL 3" + crlf + "position 4500 4800 5500 4800" + crlf + "}" + crlf +  //
           "pin { " + crlf + " LEVEL 3" + crlf + "position 5000 5000 60 60 30" + crlf + "}" + crlf +     //
           "pin { " + crlf + " LEVEL 1" + crlf + "position 4700 5300 60 60 30" + crlf + "}" + crlf +     //
           "trace { " + crlf + " LEVEL 2" + crlf + "position 5000 5400 6000 5400" + crlf + "width 20" +
           crlf + "}" + crlf +  //
           "text { " + crlf + " LEVEL 3" + crlf + "position 4600 4500" + crlf + "50 1 \"Q1\"" + crlf + "}" +
           crlf + "QUIT" + crlf;
}

// The rectangle of the block commands: it encloses the vector and both pins.
Script& span(Script& script) { return script.at(4400, 4400).at(5600, 5600); }

// A command that changes nothing (LINE ended at once), then the pointer off the views: the prompt
// line is closed and the screen can be compared.
Script& settle(Script& script)
{
    script.choose(Menu::draw, drawItem::line).cancel();
    return script.move({600, 440}).wait();
}

struct Case {
    const char* name;
    std::function<void(Script&)> command;
};

TEST_F(UndoCommands, EveryCommandIsUndoneToTheFileAndScreenBeforeItAndRedoneToTheFileAfterIt)
{
    writeFile("BASE.PCB", boardFile());
    writeFile("MORE.PCB", "pin { " + crlf + " LEVEL 4" + crlf + "position 3000 3000 80 80 40" + crlf + "}" + crlf +
                              "vector { " + crlf + " LEVEL 5" + crlf + "position 3000 3000 3500 3500" + crlf +
                              "}" + crlf + "QUIT" + crlf);
    const Case cases[] = {
        {"LINE", [](Script& s) { s.choose(Menu::draw, drawItem::line).at(4500, 4500).at(5000, 4500).at(5000, 4000).cancel().cancel(); }},
        {"TRACE", [](Script& s) { s.choose(Menu::draw, drawItem::trace).at(4600, 5200).at(5400, 5200).cancel().cancel(); }},
        {"PIN", [](Script& s) { s.choose(Menu::draw, drawItem::pin).at(5200, 4300).at(5300, 4300).cancel(); }},
        {"TEXT", [](Script& s) {
             s.choose(Menu::draw, drawItem::text).at(4300, 5500);
             s.click({100 + 70, 100 + 130}).type("ab").key("ENTER").click({100 + 97, 100 + 176}).cancel();
         }},
        {"DELETE", [](Script& s) { s.choose(Menu::edit, editItem::remove).at(5000, 5000).at(5000, 5000).cancel(); }},
        {"MOVE", [](Script& s) { s.choose(Menu::edit, editItem::move).at(5000, 5000).at(5200, 4900).cancel(); }},
        {"COPY", [](Script& s) { s.choose(Menu::edit, editItem::copy).at(4700, 5300).at(4700, 5600).cancel(); }},
        {"BLOCK DELETE", [](Script& s) { span(s.choose(Menu::edit, editItem::blockDelete)).at(5000, 5000); }},
        {"BLOCK MOVE", [](Script& s) { span(s.choose(Menu::edit, editItem::blockMove)).at(5000, 5000).at(4800, 4900); }},
        {"BLOCK COPY", [](Script& s) { span(s.choose(Menu::edit, editItem::blockCopy)).at(5000, 5000).at(5300, 5300); }},
        {"BLOCK ROTATE", [](Script& s) { span(s.choose(Menu::edit, editItem::blockRotate)).at(5000, 5000).cancel(); }},
        {"LOAD PCB", [](Script& s) { s.load("MORE.PCB"); }},
        {"CLEAR PCB", [](Script& s) { s.choose(Menu::file, fileItem::clearPcb).answerSave(false); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = std::to_string(n++);
        Script script;
        script.start().load("BASE.PCB").choose(Menu::window, windowItem::redraw);
        settle(script).shot(path("before" + tag + ".png"));
        script.save("BEFORE" + tag + ".PCB");
        c.command(script);
        script.save("AFTER" + tag + ".PCB");
        script.key("CTRL+Z").save("UNDONE" + tag + ".PCB");
        settle(script).shot(path("undone" + tag + ".png"));
        script.key(n % 2 ? "CTRL+Y" : "CTRL+SHIFT+Z").save("REDONE" + tag + ".PCB");
        run(script);

        const std::string before = fileText("BEFORE" + tag + ".PCB"), after = fileText("AFTER" + tag + ".PCB");
        ASSERT_FALSE(before.empty());
        ASSERT_NE(after, before) << "the command changed nothing";
        EXPECT_EQ(fileText("UNDONE" + tag + ".PCB"), before);
        EXPECT_EQ(fileText("REDONE" + tag + ".PCB"), after);
        EXPECT_TRUE(shotOf("before" + tag + ".png").pixels == shotOf("undone" + tag + ".png").pixels);
    }
}

// The prompt line says what was undone and redone, and that there is nothing more; a new change
// after an undo leaves nothing to redo.
TEST_F(UndoCommands, ThePromptLineSaysWhatWasUndoneAndRedone)
{
    writeFile("BASE.PCB", boardFile());
    const std::string state = path("state.txt");
    Script script;
    script.start().load("BASE.PCB");
    span(script.choose(Menu::edit, editItem::blockMove)).at(5000, 5000).at(4800, 4900);
    script.key("CTRL+Z");
    script.key("CTRL+Y").key("CTRL+Z").key("CTRL+Z").key("CTRL+Z").save("EMPTY.PCB");
    script.choose(Menu::draw, drawItem::pin).at(5200, 4300).cancel();
    script.key("CTRL+Z").key("CTRL+Y").key("CTRL+Y").save("PIN.PCB");
    run(script, {"CARVIX_STATE_FILE=" + state});

    EXPECT_EQ(fileText("EMPTY.PCB"), "QUIT" + crlf);  // the load itself was undone too
    EXPECT_NE(fileText("PIN.PCB").find("position 5200 4300"), std::string::npos);
    EXPECT_NE(fileText("state.txt").find("prompt open [Nothing to redo.]\n"), std::string::npos) << fileText("state.txt");

    // The same run ended after the first Ctrl+Z, and after Ctrl+Y.
    for (const char* keys : {"CTRL+Z", "CTRL+Z CTRL+SHIFT+Z", "CTRL+Z CTRL+Z CTRL+Z"}) {
        Script again;
        again.start().load("BASE.PCB");
        span(again.choose(Menu::edit, editItem::blockMove)).at(5000, 5000).at(4800, 4900);
        std::string said;
        for (std::string rest = keys; !rest.empty();) {
            const auto blank = rest.find(' ');
            again.key(rest.substr(0, blank));
            rest = blank == std::string::npos ? "" : rest.substr(blank + 1);
        }
        run(again, {"CARVIX_STATE_FILE=" + state});
        said += fileText("state.txt");
        const std::string expected = std::string(keys) == "CTRL+Z"                ? "[Undo: BLOCK MOVE]"
                                     : std::string(keys) == "CTRL+Z CTRL+SHIFT+Z" ? "[Redo: BLOCK MOVE]"
                                                                                  : "[Nothing to undo.]";
        EXPECT_NE(said.find("prompt open " + expected), std::string::npos) << keys << "\n" << said;
    }
}

}  // namespace
}  // namespace editortest
