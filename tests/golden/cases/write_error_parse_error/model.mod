var x; // A write failure is reported after a syntax error.
var y +;
