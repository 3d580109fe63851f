// The terminal's note on the saved picture fits the bottom row of 80 columns.
#include "platform/terminal/saved_note.hpp"

#include <gtest/gtest.h>

namespace hilalix {
namespace {

TEST(SavedPictureNote, FitsTheRow) {
    struct Case { bool saved; const char* path; const char* home; const char* note; } cases[] = {
        {true, "/tmp/x/hilalix-screen.png", "/root", "Graphics screen saved as /tmp/x/hilalix-screen.png"},
        {true, "/home/amina/.local/share/hilalix/hilalix-screen.png", "/home/amina",
         "Graphics screen saved as ~/.local/share/hilalix/hilalix-screen.png"},
        {true, "/home/amina2/hilalix-screen.png", "/home/amina", "Graphics screen saved as /home/amina2/hilalix-screen.png"},
        {true, "/srv/observatory/shared/crescent-watch/evening-reports/2026/hilalix-screen.png", "",
         "Graphics screen saved as .../evening-reports/2026/hilalix-screen.png"},
        {false, "/srv/observatory/shared/crescent-watch/evening-reports/2026/hilalix-screen.png", "",
         "Could not save the graphics screen as .../2026/hilalix-screen.png"},
    };
    for (const Case& c : cases) {
        const std::string note = SavedPictureNote(c.saved, c.path, c.home, 79);
        EXPECT_EQ(note, c.note);
        EXPECT_LE(note.size(), 79u);
    }
    // A name longer than the row is cut, never wrapped.
    EXPECT_EQ(SavedPictureNote(true, "/" + std::string(100, 'a'), "", 79).size(), 79u);
}

}  // namespace
}  // namespace hilalix
