var x;
var y +;
