// The page's compiled code is kept gzipped inside it: the build (MinifyPage.js) puts it in place
// of the mark below and empties the module the linker embedded. The document is then less than
// half the size for the browser to read, and the browser expands the code natively while the
// page starts.
Module['instantiateWasm'] = function (imports, receive) {
  fetch('data:application/gzip;base64,@PACKED_MODULE@')
    .then(function (response) {
      return new Response(response.body.pipeThrough(new DecompressionStream('gzip')))
        .arrayBuffer();
    })
    .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
    .then(function (result) { receive(result.instance, result.module); },
          function (error) {
            err('failed to asynchronously prepare wasm: ' + error);
            abort(error);
          });
  return {};
};
