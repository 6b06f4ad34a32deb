// The site's server (web/serve.js, what scripts/web --serve runs): each file as its
// brotli or gzip copy by the request's Accept-Encoding, with the headers that say so,
// the plain file otherwise; a repeated request a 304; nothing above the site's folder.
//   node serve_test.js SITE
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const { serve } = require("../../web/serve.js");
const b = require("./browser.js");

const [, , site] = process.argv;

function get(port, url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port, path: url, headers }, (res) => {
      const parts = [];
      res.on("data", (p) => parts.push(p));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on("error", reject);
  });
}

b.run(async () => {
  if (!fs.existsSync(path.join(site, "index.html"))) b.skip("no site at " + site + " (build the web preset)");
  const server = serve(site);
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const port = server.address().port;
  try {
    const plain = fs.readFileSync(path.join(site, "quillor-torvel.wasm"));
    const table = [
      // [Accept-Encoding, Content-Encoding sent, how the body is read back]
      ["br, gzip", "br", (x) => zlib.brotliDecompressSync(x)],
      ["gzip, deflate", "gzip", (x) => zlib.gunzipSync(x)],
      ["gzip;q=0, br;q=0", undefined, (x) => x],
      ["", undefined, (x) => x],
    ];
    for (const [accept, encoding, read] of table) {
      const r = await get(port, "/quillor-torvel.wasm", accept ? { "Accept-Encoding": accept } : {});
      b.check(r.status === 200 && r.headers["content-encoding"] === encoding,
              `"${accept}": ${r.status}, encoding ${r.headers["content-encoding"]}`);
      b.check(r.headers["content-type"] === "application/wasm" && r.headers.vary === "Accept-Encoding",
              `"${accept}": ${r.headers["content-type"]}, vary ${r.headers.vary}`);
      b.check(read(r.body).equals(plain), `"${accept}": the body is not the module`);
      if (encoding) b.check(r.body.length < 0.7 * plain.length, `"${accept}": ${r.body.length} bytes sent`);
    }
    const page = await get(port, "/?lang=ru", { "Accept-Encoding": "br" });
    b.check(page.status === 200 && page.headers["content-type"] === "text/html; charset=utf-8" &&
            zlib.brotliDecompressSync(page.body).toString("utf8").includes("Загрузка…"), "the page: " + page.status);
    const again = await get(port, "/", { "Accept-Encoding": "br", "If-None-Match": page.headers.etag });
    b.check(again.status === 304 && again.body.length === 0, "a repeated request: " + again.status);
    const manifest = await get(port, "/manifest.webmanifest");
    b.check(manifest.headers["content-type"] === "application/manifest+json", "the manifest: " + manifest.headers["content-type"]);
    for (const url of ["/../CMakeCache.txt", "/%2e%2e/CMakeCache.txt", "/fonts/../../CMakeCache.txt"]) {
      const r = await get(port, url);
      b.check(r.status === 403 || r.status === 404, url + ": " + r.status);
      b.check(!r.body.toString("utf8").includes("CMAKE"), url + " served a file above the site");
    }
    b.check((await get(port, "/no-such-file")).status === 404, "a missing file is not a 404");
  } finally {
    server.close();
  }
});
