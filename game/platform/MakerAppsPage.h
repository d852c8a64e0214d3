#pragma once

namespace aerilo::MakerAppsPage {

// Opens the maker's list of apps, a web page the shell keeps under its own
// key, in the shell's web view. The title's and the pause panel's maker
// buttons both open it; each sends its own analytics event.
void open();

} // namespace aerilo::MakerAppsPage
