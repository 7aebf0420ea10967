// The page's compiled code is inside it as base64 text: the build (MinifyPage.js) puts it in a
// text element of this id before the script, and empties the module the linker embedded. The
// script the browser parses holds none of it. The text is decoded at once, by the browser itself
// where it can, and compiled away from the page's thread while the rest of the script runs.
Module['instantiateWasm'] = (function () {
  function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    var binary = atob(base64);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }
  // A failure to decode or to compile rejects this promise, and is shown below. No function
  // here holds the element or its text, so neither outlives this.
  var packed = document.getElementById('pg-packed-module');
  var compiled;
  try {
    compiled = WebAssembly.compile(bytesOf(packed.textContent));
  } catch (error) {
    compiled = Promise.reject(error);
  }
  packed.remove();
  // The program starts once the document is whole, though its code may be ready before: what
  // styles the page by then (a reader's own fonts, say) is what the dialog's font measure sees.
  var parsed = document.readyState !== 'loading' ? Promise.resolve() : new Promise(function (done) {
    document.addEventListener('DOMContentLoaded', done, {once: true});
  });
  return function (imports, receive) {
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        return parsed.then(function () { receive(instance, module); });
      });
    }).catch(function (error) {
      // A browser too old to compile the code would otherwise leave an empty page.
      var note = document.createElement('p');
      note.setAttribute('role', 'alert');
      note.textContent = 'This page needs a newer browser: it could not prepare its program (' +
                         error + ').';
      document.body.appendChild(note);
      err('failed to asynchronously prepare wasm: ' + error);
      abort(error);
    });
    return {};
  };
})();
