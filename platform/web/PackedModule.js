// The page's compiled code is kept gzipped inside it: the build (MinifyPage.js) puts it, as
// base64, in a text element of this id before the script, and empties the module the linker
// embedded. The document is then less than half the size for the browser to read, and the script
// the browser parses holds none of it. The browser expands and compiles the code natively, from
// the moment the script starts, while the rest of the script runs.
Module['instantiateWasm'] = (function () {
  var packed = document.getElementById('pg-packed-module');
  var url = 'data:application/gzip;base64,' + packed.textContent;
  packed.remove();
  var compiled = fetch(url).then(function (response) {
    var code = new Response(response.body.pipeThrough(new DecompressionStream('gzip')),
                            {headers: {'Content-Type': 'application/wasm'}});
    return WebAssembly.compileStreaming(code);
  });
  return function (imports, receive) {
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      });
    }).catch(function (error) {
      // A browser too old to expand or compile the code would otherwise leave an empty page.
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
