// Every function the presenter calls reaches the Page object and the page's files.
// Linked last, after the files that define them.
for (var key in LibraryManager.library) {
  if (key.indexOf('web_') === 0 && key.indexOf('__') < 0) {
    LibraryManager.library[key + '__deps'] = ['$Page', '$FS'];
  }
}
